#pragma once
// The measurements as a CSV table for a spreadsheet (RFC 4180). Qt-free.
//
// UTF-8 with a byte-order mark, so that spreadsheets take the umlauts and the units as UTF-8; a
// header row "Nr", "Abstand (kpc)", "GravKraft (N)", "v-Rot (km/s)" (in English "No.",
// "Radius (kpc)", "Grav. force (N)", "v-rot (km/s)"); then one row per entry:
// its number from 1, the radius in kpc, the acceleration in m/s² (the table's force on 1 kg, N)
// and the speed in km/s. Every number is written in the shortest form that reads back to exactly
// the same double ("0,30000000000000004", "1,5E-10"), not rounded as the table shows it, so that
// a class fitting in a spreadsheet fits the program's own numbers.
//
// The decimal separator is the caller's (the user's regional settings); the fields are then
// separated by ';' when it is a comma, as German spreadsheets expect, and by ',' otherwise.
// Every row ends with CR LF.

#include <span>
#include <string>
#include <string_view>

#include "measure/measurement_log.h"

namespace galaxy {

std::string MeasurementCsv(std::span<const Measurement> entries, char decimalSeparator);

// ';' for a decimal comma, ',' for anything else.
char CsvFieldSeparator(char decimalSeparator);

// One field as RFC 4180 writes it: in double quotes, inner quotes doubled, when it holds the
// field separator, a quote, CR or LF; else as it is.
std::string CsvField(std::string_view text, char fieldSeparator);

} // namespace galaxy
