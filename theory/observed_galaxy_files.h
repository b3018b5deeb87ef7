#pragma once
// The observed curves and the catalogue of galaxies that ship with the program, compiled into it
// from assets/galaxies and read at their first use.

#include <string_view>
#include <vector>

#include "theory/comparison_choice.h"
#include "theory/galaxy_catalogue.h"
#include "theory/observed_curve.h"

namespace galaxy {

// The curve of kObservedGalaxies[index]. A file that no longer reads (a broken build) is a
// RunError naming it; the chart then shows no curve of it.
const ObservedCurve& ObservedGalaxyCurve(int index);

// SPARC's table of the galaxies (SPARC_Lelli2016c.txt), read once. RunError as above.
const std::vector<CatalogueEntry>& ShippedGalaxyCatalogue();

// The curve of the catalogue's galaxy `sparcName` ("NGC3198"), read from <sparcName>.txt at
// each call (a few microseconds' work for a file of a few kilobytes). RunError as above, and for
// a name without a file.
ObservedCurve ShippedGalaxyCurve(std::string_view sparcName);

} // namespace galaxy

namespace galaxy {

// The curve of the catalogue's galaxy `sparcName`, read at its first use and kept: what the
// chart redraws at every slider step. RunError as ShippedGalaxyCurve.
const ObservedCurve& KeptGalaxyCurve(std::string_view sparcName);

// The catalogue's entry of `sparcName`, nullptr for a name it does not hold.
const CatalogueEntry* CatalogueEntryOf(std::string_view sparcName);

} // namespace galaxy
