// Starts the program in the page. The program is galaxy-rotation.js and .wasm (emscripten's
// module, MODULARIZE'd as createQtAppInstance); this script gives it the page's canvas, its
// arguments, the fonts' file system and the browser's persistent storage, and says in German
// what is going on while it loads or when it fails.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';

(function () {
    const status = document.getElementById('status');
    const loading = document.getElementById('laden');
    const canvas = document.getElementById('fenster');

    // What the page's tests and a curious teacher can read: whether the window is up, and
    // whether this tab keeps the lesson in the browser's storage.
    const state = window.galaxyRotation = { running: false, failed: null, keepsLessons: false,
                                            module: null, lastSync: 0 };

    // The right mouse button belongs to the program, not to the browser's menu.
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

    function say(text) { status.textContent = text; }
    function fail(text) {
        state.failed = text;
        loading.classList.add('fehler');
        loading.style.display = 'flex';
        canvas.style.display = 'none';
        say(text);
    }

    if (typeof WebAssembly !== 'object') {
        fail('Dieser Browser kann das Programm nicht ausführen (ihm fehlt WebAssembly). ' +
             'Bitte verwenden Sie einen aktuellen Browser.');
        return;
    }

    // "?startwert=2026" starts with that disc, as `galaxy-rotation --seed 2026` does: a class
    // given one link measures one galaxy.
    const args = [];
    const seed = new URLSearchParams(location.search).get('startwert');
    if (seed !== null) args.push('--seed', seed);
    // "?sprache=en" speaks English (and "de" German) whatever the browser's language, as
    // `galaxy-rotation --language en` does; any other value leaves it to the browser.
    const language = new URLSearchParams(location.search).get('sprache');
    if (language === 'de' || language === 'en') args.push('--language', language);

    // The program's data folder (QStandardPaths' GenericDataLocation), where the recovery file
    // lives, is kept in IndexedDB. Only one tab keeps it at a time: two tabs writing the same
    // store would each remove the other's lesson at their next synchronisation.
    const home = '/home/web_user';
    const keptFolder = home + '/.local/share';

    function keepLessonsIn(module, done) {
        const FS = module.FS;
        FS.mkdirTree(keptFolder);
        FS.mount(FS.filesystems.IDBFS, {}, keptFolder);
        FS.syncfs(true, function (error) {
            if (error) {
                console.warn('IndexedDB nicht lesbar:', error);
                done(false);
                return;
            }
            // No run of this page is alive in this tab: the locks an earlier page left
            // behind are stale, and their lessons are the ones to offer back.
            removeLocks(FS, keptFolder);
            done(true);
        });
    }

    function removeLocks(FS, folder) {
        for (const name of FS.readdir(folder)) {
            if (name === '.' || name === '..') continue;
            const path = folder + '/' + name;
            if (FS.isDir(FS.stat(path).mode)) removeLocks(FS, path);
            else if (name.endsWith('.lock')) FS.unlink(path);
        }
    }

    // The browser's copy is brought up to date once a second and when the page is hidden
    // (closed, reloaded, another tab chosen); IDBFS writes only the files that changed.
    let syncing = false;
    function persist(module) {
        if (syncing) return;
        syncing = true;
        module.FS.syncfs(false, function (error) {
            syncing = false;
            if (error) console.warn('IndexedDB nicht beschreibbar:', error);
            else state.lastSync = Date.now();
        });
    }

    function withStorageLock(start) {
        if (!navigator.locks) { start(true); return; }
        navigator.locks.request('galaxy-rotation-stunde', { ifAvailable: true }, function (lock) {
            start(lock !== null);
            // Held for as long as the page lives.
            return lock ? new Promise(function () {}) : undefined;
        });
    }

    withStorageLock(function (ownsStorage) {
        const config = {
            arguments: args,
            qtContainerElements: [canvas],
            qtFontDpi: 96,
            locateFile: function (name) { return name; },
            print: function (text) { console.log(text); },
            printErr: function (text) { console.warn(text); },
            setStatus: function (text) {
                if (text.startsWith('Downloading')) say('Das Programm wird geladen …');
            },
            monitorRunDependencies: function () {},
            preRun: [function (module) {
                if (!ownsStorage || typeof indexedDB === 'undefined') return;
                module.addRunDependency('gespeicherte-stunde');
                keepLessonsIn(module, function (kept) {
                    state.keepsLessons = kept;
                    module.removeRunDependency('gespeicherte-stunde');
                });
            }],
            onRuntimeInitialized: function () {
                loading.style.display = 'none';
                state.running = true;
            },
            onAbort: function (text) {
                fail('Das Programm wurde wegen eines Fehlers beendet (' + text + '). ' +
                     'Laden Sie die Seite neu; eine nicht gespeicherte Stunde wird dann angeboten.');
            },
            quit: function (code, exception) {
                if (code === 0) return;  // main() returns while the window lives on
                fail('Das Programm wurde beendet (' + (exception || code) + ').');
            },
        };
        createQtAppInstance(config).then(function (module) {
            state.module = module;
            if (!state.keepsLessons) return;
            setInterval(function () { persist(module); }, 1000);
            document.addEventListener('visibilitychange', function () { persist(module); });
            window.addEventListener('pagehide', function () { persist(module); });
        }, function (error) {
            fail('Das Programm konnte nicht geladen werden: ' + error);
        });
    });

    window.addEventListener('error', function (event) {
        if (!state.running) fail('Das Programm konnte nicht gestartet werden: ' + event.message);
    });
})();
