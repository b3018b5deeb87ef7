#!/bin/sh
# Signs Windows files (the program, the installer, its uninstaller, the MSI) in place with
# Debian's osslsigncode, when a school's or publisher's certificate is named; does nothing when
# none is. Authenticode with SHA-256.
#   SIGN_CERT       the certificate, PEM or DER (a chain in one PEM file is fine)
#   SIGN_KEY        its private key, PEM or DER
#   SIGN_PASS       the key's password, where it has one
#   SIGN_TIMESTAMP  an RFC 3161 time-stamp server's address, so that the signature stays valid
#                   after the certificate expires (this needs the network; left out otherwise)
# Usage: sign.sh FILE...
set -eu
[ -n "${SIGN_CERT:-}" ] || [ -n "${SIGN_KEY:-}" ] || exit 0
[ -n "${SIGN_CERT:-}" ] && [ -f "$SIGN_CERT" ] || { echo "sign: SIGN_CERT names no file: ${SIGN_CERT:-}"; exit 1; }
[ -n "${SIGN_KEY:-}" ] && [ -f "$SIGN_KEY" ] || { echo "sign: SIGN_KEY names no file: ${SIGN_KEY:-}"; exit 1; }
command -v osslsigncode > /dev/null || { echo "sign: osslsigncode is missing (tools/setup.sh windows)"; exit 1; }
# sign_one FILE: the file signed, replaced only once the signed copy is whole.
sign_one() {
    file=$1
    set -- -certs "$SIGN_CERT" -key "$SIGN_KEY" -h sha256 -n "Galaxie-Rotation"
    [ -z "${SIGN_PASS:-}" ] || set -- "$@" -pass "$SIGN_PASS"
    [ -z "${SIGN_TIMESTAMP:-}" ] || set -- "$@" -ts "$SIGN_TIMESTAMP"
    rm -f "$file.signed"
    osslsigncode sign "$@" -in "$file" -out "$file.signed" > /dev/null
    mv "$file.signed" "$file"
    echo "sign: $file"
}
for f in "$@"; do sign_one "$f"; done
