<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>BrowserHandouts</name>
    <message>
        <source>„%1“ ist keine erlaubte Zahl: erlaubt sind %2 bis %3.</source>
        <translation>“%1” is not an allowed number: allowed are %2 to %3.</translation>
    </message>
    <message>
        <source>Kopf des Messprotokolls</source>
        <translation>Lab report header</translation>
    </message>
    <message>
        <source>%1

Namen:</source>
        <translation>%1

Names:</translation>
    </message>
    <message>
        <source>%1

Klasse / Kurs:</source>
        <translation>%1

Class / course:</translation>
    </message>
    <message>
        <source>%1

Datum:</source>
        <translation>%1

Date:</translation>
    </message>
    <message>
        <source>Rätselgalaxie: eine Scheibe, deren Dichte verborgen ist. Die Lehrkraft erstellt einen Code, die Klasse gibt ihn ein, misst, passt die Kurve an und schätzt Σ0 und a.</source>
        <translation>Mystery galaxy: a disc whose density is hidden. The teacher makes a code, the class enters it, measures, fits the curve and estimates Σ0 and a.</translation>
    </message>
    <message>
        <source>%1

OK: Schätzung abgeben
Abbrechen: weitere Wahl</source>
        <translation>%1

OK: give your estimate
Cancel: more choices</translation>
    </message>
    <message>
        <source>%1

OK: Code eingeben
Abbrechen: weitere Wahl</source>
        <translation>%1

OK: enter a code
Cancel: more choices</translation>
    </message>
    <message>
        <source>%1

OK: Code erstellen (für die Lehrkraft)
Abbrechen: zurück zum Programm</source>
        <translation>%1

OK: make a code (for the teacher)
Cancel: back to the program</translation>
    </message>
    <message>
        <source>Rätselgalaxie erstellen</source>
        <translation>Make a mystery galaxy</translation>
    </message>
    <message>
        <source>%1

Startwert (0 bis %2):</source>
        <translation>%1

Seed (0 to %2):</translation>
    </message>
    <message>
        <source>„%1“ ist kein Startwert: erlaubt sind die ganzen Zahlen von 0 bis %2.</source>
        <translation>“%1” is not a seed: allowed are the whole numbers from 0 to %2.</translation>
    </message>
    <message>
        <source>%1

Anfangsdichte Σ0 in kg/m²:</source>
        <translation>%1

Central density Σ0 in kg/m²:</translation>
    </message>
    <message>
        <source>%1

Skalenlänge a in kpc:</source>
        <translation>%1

Scale length a in kpc:</translation>
    </message>
    <message>
        <source>Code der Rätselgalaxie:</source>
        <translation>Code of the mystery galaxy:</translation>
    </message>
    <message>
        <source>Schätzung der Rätselgalaxie</source>
        <translation>Estimate for the mystery galaxy</translation>
    </message>
</context>
<context>
    <name>ComparisonChartNames</name>
    <message>
        <source>Messwerte im Modell</source>
        <translation>Measured values in the model</translation>
    </message>
</context>
<context>
    <name>ComparisonCharts</name>
    <message>
        <source>Relation (McGaugh et al. 2016)</source>
        <translation>Relation (McGaugh et al. 2016)</translation>
    </message>
    <message>
        <source>1:1, nur sichtbare Masse</source>
        <translation>1:1, visible mass only</translation>
    </message>
    <message>
        <source>Modell: GravKraft (Sterne ab 0,444 kpc, mal K)</source>
        <translation>Model: grav. force (stars from 0.444 kpc, times K)</translation>
    </message>
    <message>
        <source>%1 (beobachtet)</source>
        <translation>%1 (observed)</translation>
    </message>
    <message>
        <source>fehlende Masse</source>
        <translation>missing mass</translation>
    </message>
    <message>
        <source>Dynamische Masse v²R/G (%1)</source>
        <translation>Dynamical mass v²R/G (%1)</translation>
    </message>
    <message>
        <source>Sichtbare Masse v²R/G: die Sterne (deckungsgleich)</source>
        <translation>Visible mass v²R/G: the stars (coinciding)</translation>
    </message>
    <message>
        <source>Sterne im Zylinder R (flache Scheibe, tiefer)</source>
        <translation>Stars in the cylinder R (flat disc, lower)</translation>
    </message>
    <message>
        <source>Sichtbare Masse v_bar²R/G</source>
        <translation>Visible mass v_bar²R/G</translation>
    </message>
    <message>
        <source>Im Modell decken sich beide Kurven: Die Sterne sind seine ganze Masse, ihre Kraft ergibt genau die gemessene Geschwindigkeit; eine echte Galaxie dreht außen schneller, als ihre sichtbare Masse erlaubt. Ein Stern zählt hier 1,509 Millionen M☉ (IAU-Sonnenmasse), in der „Gesamtmasse“ 1,5 Millionen runde Sonnen von 2·10³⁰ kg.</source>
        <translation>In the model both curves coincide: the stars are all of its mass, and their force gives exactly the measured speed; a real galaxy turns faster further out than its visible mass allows. Here a star counts as 1.509 million M☉ (IAU solar mass), in the “total mass” as 1.5 million round suns of 2·10³⁰ kg.</translation>
    </message>
    <message>
        <source>Beide Kurven mit derselben Formel v²R/G; schattiert nur, wo die dynamische Masse die sichtbare um mehr als ihren Messfehler übersteigt.</source>
        <translation>Both curves use the same formula v²R/G; shaded only where the dynamical mass exceeds the visible mass by more than its measurement error.</translation>
    </message>
    <message>
        <source>g_bar durch die sichtbare Masse (m/s²)</source>
        <translation>g_bar from the visible mass (m/s²)</translation>
    </message>
    <message>
        <source>g_obs, beobachtet: v²/R (m/s²)</source>
        <translation>g_obs, observed: v²/R (m/s²)</translation>
    </message>
</context>
<context>
    <name>ComparisonFit</name>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>ComparisonOverlays</name>
    <message>
        <source>Scheibe (Anpassung)</source>
        <translation>Disc (fit)</translation>
    </message>
    <message>
        <source>Messwerte im Modell</source>
        <translation>Measured values in the model</translation>
    </message>
    <message>
        <source>Sichtbare Masse: Gas und Sterne</source>
        <translation>Visible mass: gas and stars</translation>
    </message>
    <message>
        <source>Gas allein</source>
        <translation>Gas alone</translation>
    </message>
    <message>
        <source>Sterne allein</source>
        <translation>Stars alone</translation>
    </message>
    <message>
        <source>Halo (Dunkle Materie)</source>
        <translation>Halo (dark matter)</translation>
    </message>
    <message>
        <source>Sichtbare Masse + Halo</source>
        <translation>Visible mass + halo</translation>
    </message>
    <message>
        <source>Halo allein</source>
        <translation>Halo alone</translation>
    </message>
    <message>
        <source>Scheibe + Halo</source>
        <translation>Disc + halo</translation>
    </message>
    <message>
        <source>Beschleunigungsrelation (McGaugh et al. 2016)</source>
        <translation>Acceleration relation (McGaugh et al. 2016)</translation>
    </message>
    <message>
        <source>Kepler: Modellmasse im Zentrum</source>
        <translation>Kepler: model mass at the centre</translation>
    </message>
    <message>
        <source>%1 (beobachtet)</source>
        <translation>%1 (observed)</translation>
    </message>
</context>
<context>
    <name>ComparisonResult</name>
    <message>
        <source> (am Rand: kleinster Wert)</source>
        <translation> (at the edge: smallest value)</translation>
    </message>
    <message>
        <source> (am Rand: größter Wert)</source>
        <translation> (at the edge: largest value)</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>%1 – Die Anpassung ist nicht gelungen: Die Suche nach der kleinsten Abweichung ist nicht zum Ziel gekommen (keine Konvergenz). Die Regler bleiben, wie sie waren.</source>
        <translation>%1 – The fit did not work: the search for the smallest deviation did not reach its goal (no convergence). The sliders stay as they were.</translation>
    </message>
    <message>
        <source>%1 – Die Anpassung ist nicht gelungen: Dazu braucht es mehr Punkte mit Fehlerangabe als angepasste Größen.</source>
        <translation>%1 – The fit did not work: it needs more points with an error value than quantities to fit.</translation>
    </message>
    <message>
        <source>Modell – Ohne gewählte Galaxie wird an die Messwerte angepasst; dazu braucht es mindestens zwei Messpunkte.</source>
        <translation>Model – With no galaxy chosen, the fit uses the measured values; this needs at least two data points.</translation>
    </message>
    <message>
        <source>%1 – %2: ρ0 = %3 M☉/pc³%4, rc = %5 kpc%6</source>
        <translation>%1 – %2: ρ0 = %3 M☉/pc³%4, rc = %5 kpc%6</translation>
    </message>
    <message>
        <source>Angepasst nur bis an den Rand des Suchbereichs</source>
        <translation>Fitted only up to the edge of the search range</translation>
    </message>
    <message>
        <source>Angepasst</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>, Υ = %1%2%3; reduziertes χ² = %4 (%5 Punkte, mit ihren Fehlern gewichtet), bei den Reglerstellungen χ² = %6.</source>
        <translation>, Υ = %1%2%3; reduced χ² = %4 (%5 points, weighted by their errors), at the slider settings χ² = %6.</translation>
    </message>
    <message>
        <source> (mitangepasst)</source>
        <translation> (fitted too)</translation>
    </message>
    <message>
        <source> (fest)</source>
        <translation> (fixed)</translation>
    </message>
    <message>
        <source>; mittlere Abweichung (RMS) = %1 km/s (%2 Messwerte), bei den Reglerstellungen %3 km/s.</source>
        <translation>; mean deviation (RMS) = %1 km/s (%2 measured values), at the slider settings %3 km/s.</translation>
    </message>
    <message>
        <source> Die Anpassung endete an der Grenze der Regler: die beste innerhalb ihrer Bereiche, aber kein Minimum der Abweichung, das läge dahinter.</source>
        <translation> The fit ended at the limit of the sliders: the best within their ranges, but not a minimum of the deviation, which would lie beyond them.</translation>
    </message>
    <message>
        <source>Nicht mehr gültig: Galaxie, Υ, Regler oder Auswahl haben sich seit dieser Anpassung geändert; „Halo anpassen“ passt neu an.
%1</source>
        <translation>No longer valid: the galaxy, Υ, sliders or choices have changed since this fit; “Fit Halo” fits again.
%1</translation>
    </message>
</context>
<context>
    <name>ComparisonWindowText</name>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Vergleich mit beobachteten Galaxien</source>
        <translation>Comparison with Observed Galaxies</translation>
    </message>
    <message>
        <source>&amp;Kepler: Modellmasse im Zentrum</source>
        <translation>&amp;Kepler: model mass at the centre</translation>
    </message>
    <message>
        <source>Zeichnet v = √(G·M/R) mit der Masse aller Modellsterne, gestrichelt in Orange.</source>
        <translation>Draws v = √(G·M/R) with the mass of all model stars, dashed in orange.</translation>
    </message>
    <message>
        <source>Name, Typ oder Qualität eingeben …</source>
        <translation>Enter a name, type or quality…</translation>
    </message>
    <message>
        <source>Galaxien suchen</source>
        <translation>Search galaxies</translation>
    </message>
    <message>
        <source>Be&amp;obachtete Galaxie:</source>
        <translation>&amp;Observed galaxy:</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Entfernung (Mpc)</source>
        <translation>Distance (Mpc)</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Beobachtete Galaxie aus der SPARC-Tabelle</source>
        <translation>Observed galaxy from the SPARC table</translation>
    </message>
    <message>
        <source>Gemessene Rotationsgeschwindigkeiten und sichtbare Masse einer echten Galaxie, als Punkte mit Fehlerbalken und als Kurven.</source>
        <translation>Measured rotation speeds and visible mass of a real galaxy, as points with error bars and as curves.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157 (CC BY 4.0); Qualität nach SPARC-Tabelle 1</source>
        <translation>Data: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157 (CC BY 4.0); quality as in SPARC table 1</translation>
    </message>
    <message>
        <source>&amp;Sichtbare Masse: Gas und Sterne</source>
        <translation>Visible mass: gas and &amp;stars</translation>
    </message>
    <message>
        <source>v_bar² = |Vgas|·Vgas + Υ_Scheibe·|Vdisk|·Vdisk + Υ_Bulge·|Vbul|·Vbul aus dem SPARC-Massenmodell der Galaxie</source>
        <translation>v_bar² = |Vgas|·Vgas + Υ_disc·|Vdisk|·Vdisk + Υ_bulge·|Vbul|·Vbul from the galaxy&apos;s SPARC mass model</translation>
    </message>
    <message>
        <source>Gas und Sterne &amp;einzeln</source>
        <translation>Gas and stars se&amp;parately</translation>
    </message>
    <message>
        <source>Masse-Leuchtkraft-Verhältnis der Scheibe</source>
        <translation>Mass-to-light ratio of the disc</translation>
    </message>
    <message>
        <source>Υ der Sternscheibe in Sonnenmassen pro Sonnenleuchtkraft bei 3,6 µm, 0,1 bis 1,5</source>
        <translation>Υ of the stellar disc in solar masses per solar luminosity at 3.6 µm, 0.1 to 1.5</translation>
    </message>
    <message>
        <source>Υ der Scheibe in M☉/L☉</source>
        <translation>Υ of the disc in M☉/L☉</translation>
    </message>
    <message>
        <source>Υ mi&amp;tanpassen</source>
        <translation>Fit Υ &amp;too</translation>
    </message>
    <message>
        <source>„Halo anpassen“ passt auch Υ der Scheibe an die Galaxie an.</source>
        <translation>“Fit Halo” also fits the disc&apos;s Υ to the galaxy.</translation>
    </message>
    <message>
        <source>Beschleunigungs&amp;relation (McGaugh et al. 2016)</source>
        <translation>Acceleration &amp;relation (McGaugh et al. 2016)</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit v = √(g_obs·R) mit g_obs = g_bar / (1 − exp(−√(g_bar/g†))), g† = 1,2·10⁻¹⁰ m/s², aus der Beschleunigung durch die sichtbare Masse.</source>
        <translation>The speed v = √(g_obs·R) with g_obs = g_bar / (1 − exp(−√(g_bar/g†))), g† = 1.2·10⁻¹⁰ m/s², from the acceleration by the visible mass.</translation>
    </message>
    <message>
        <source>Dunkle &amp;Materie (Halo)</source>
        <translation>Dark &amp;matter (halo)</translation>
    </message>
    <message>
        <source>Pseudo-isothermer Halo; gezeichnet werden der Halo allein (gestrichelt) und die Summe mit der Scheibe oder mit der sichtbaren Masse der Galaxie.</source>
        <translation>Pseudo-isothermal halo; drawn are the halo alone (dashed) and its sum with the disc or with the galaxy&apos;s visible mass.</translation>
    </message>
    <message>
        <source>Zentrale Dichte des Halos</source>
        <translation>Central density of the halo</translation>
    </message>
    <message>
        <source>ρ0 in Sonnenmassen pro Kubikparsec, 0,001 bis 1, logarithmisch</source>
        <translation>ρ0 in solar masses per cubic parsec, 0.001 to 1, logarithmic</translation>
    </message>
    <message>
        <source>Kernradius des Halos</source>
        <translation>Core radius of the halo</translation>
    </message>
    <message>
        <source>rc in Kiloparsec, 0,1 bis 50, logarithmisch</source>
        <translation>rc in kiloparsecs, 0.1 to 50, logarithmic</translation>
    </message>
    <message>
        <source>Zentrale Dichte ρ0 in M☉/pc³</source>
        <translation>Central density ρ0 in M☉/pc³</translation>
    </message>
    <message>
        <source>Kernradius rc in kpc</source>
        <translation>Core radius rc in kpc</translation>
    </message>
    <message>
        <source>Halo an&amp;passen</source>
        <translation>Fit Ha&amp;lo</translation>
    </message>
    <message>
        <source>Passt ρ0 und rc nach der Methode der kleinsten Quadrate an die gewählte Galaxie an, auf ihrer sichtbaren Masse und mit ihren Fehlern gewichtet; ohne Galaxie an die Messwerte, auf der Scheibe der Kurvenanpassung.</source>
        <translation>Fits ρ0 and rc to the chosen galaxy by least squares, on top of its visible mass and weighted by its errors; with no galaxy, to the measured values, on top of the disc of the curve fit.</translation>
    </message>
    <message>
        <source>Ergebnis der Halo-Anpassung</source>
        <translation>Result of the halo fit</translation>
    </message>
    <message>
        <source>Ergebn&amp;is der Anpassung:</source>
        <translation>Res&amp;ult of the fit:</translation>
    </message>
    <message>
        <source>Υ Scheibe (M☉/L☉)</source>
        <translation>Υ disc (M☉/L☉)</translation>
    </message>
    <message>
        <source>Die Kurven erscheinen im Diagramm der Kurvenanpassung (Messmodus, Schaltfläche „Kurvenanpassung“) und gehen mit „Clipboard“, dem PNG-Bild und der Sitzung mit.</source>
        <translation>The curves appear in the chart of the curve fit (measuring mode, the “Curve Fit” button) and go along with “Clipboard”, the PNG picture and the session.</translation>
    </message>
    <message>
        <source>Diagramm der Beschleunigungen</source>
        <translation>Chart of the accelerations</translation>
    </message>
    <message>
        <source>Diagramm der Masse innerhalb des Radius</source>
        <translation>Chart of the mass inside the radius</translation>
    </message>
    <message>
        <source>Besch&amp;leunigungen</source>
        <translation>A&amp;ccelerations</translation>
    </message>
    <message>
        <source>Masse i&amp;nnerhalb R</source>
        <translation>Mass i&amp;nside R</translation>
    </message>
    <message>
        <source>Diagramme des Vergleichs</source>
        <translation>Charts of the comparison</translation>
    </message>
    <message>
        <source>Vorige Registerkarte</source>
        <translation>Previous tab</translation>
    </message>
    <message>
        <source>Nächste Registerkarte</source>
        <translation>Next tab</translation>
    </message>
</context>
<context>
    <name>GalaxyCatalogue</name>
    <message>
        <source>Zeile %1 der Galaxientabelle: %2</source>
        <translation>Line %1 of the galaxy table: %2</translation>
    </message>
    <message>
        <source>%1 Felder statt %2.</source>
        <translation>%1 fields instead of %2.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein Galaxienname (nur Buchstaben, Ziffern und „-“, höchstens %2 Bytes).</source>
        <translation>The name “%1” is not a galaxy name (only letters, digits and “-”, at most %2 bytes).</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl.</source>
        <translation>“%1” is not a whole number.</translation>
    </message>
    <message>
        <source>„%1“ ist keine endliche Zahl.</source>
        <translation>“%1” is not a finite number.</translation>
    </message>
    <message>
        <source>Der Hubble-Typ %1 liegt nicht in 0 bis 11.</source>
        <translation>The Hubble type %1 is not within 0 to 11.</translation>
    </message>
    <message>
        <source>Die Entfernungsmethode %1 liegt nicht in 1 bis 5.</source>
        <translation>The distance method %1 is not within 1 to 5.</translation>
    </message>
    <message>
        <source>Die Qualität %1 liegt nicht in 1 bis 3.</source>
        <translation>The quality %1 is not within 1 to 3.</translation>
    </message>
    <message>
        <source>Die Entfernung muss größer als 0 Mpc sein.</source>
        <translation>The distance must be greater than 0 Mpc.</translation>
    </message>
    <message>
        <source>Die Galaxientabelle ist größer als %1 KiB.</source>
        <translation>The galaxy table is larger than %1 KiB.</translation>
    </message>
    <message>
        <source>Der Galaxientabelle fehlt die Zeile „%1“.</source>
        <translation>The galaxy table lacks the line “%1”.</translation>
    </message>
    <message>
        <source>Der Galaxientabelle fehlt die gestrichelte Linie vor den Zeilen der Galaxien.</source>
        <translation>The galaxy table lacks the dashed line before the galaxies&apos; lines.</translation>
    </message>
    <message>
        <source>Mehr als %1 Galaxien.</source>
        <translation>More than %1 galaxies.</translation>
    </message>
    <message>
        <source>Die Galaxie „%1“ steht schon weiter oben.</source>
        <translation>The galaxy “%1” is already listed further up.</translation>
    </message>
    <message>
        <source>Die Galaxientabelle enthält keine Galaxie.</source>
        <translation>The galaxy table contains no galaxy.</translation>
    </message>
</context>
<context>
    <name>GrownChartTitles</name>
    <message>
        <source>Rotationsgeschwindigkeit (km/s)</source>
        <translation>Rotation speed (km/s)</translation>
    </message>
    <message>
        <source>Abstand (kpc)</source>
        <translation>Distance (kpc)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Automatisch</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Wie der &amp;Desktop (%1)</source>
        <translation>As the &amp;Desktop (%1)</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Sitzung &amp;öffnen …</source>
        <translation>&amp;Open Session…</translation>
    </message>
    <message>
        <source>Sitzung &amp;speichern</source>
        <translation>&amp;Save Session</translation>
    </message>
    <message>
        <source>Sitzung speichern &amp;unter …</source>
        <translation>Save Session &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Messwerte exportieren (CSV) …</source>
        <translation>&amp;Export Measurements (CSV)…</translation>
    </message>
    <message>
        <source>&amp;Diagramm speichern (PNG) …</source>
        <translation>Save &amp;Chart (PNG)…</translation>
    </message>
    <message>
        <source>Messprotokoll als &amp;PDF …</source>
        <translation>Lab Report as &amp;PDF…</translation>
    </message>
    <message>
        <source>Dru&amp;cken …</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblätter …</source>
        <translation>&amp;Worksheets…</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Galaxie</source>
        <translation>&amp;Galaxy</translation>
    </message>
    <message>
        <source>&amp;Neu berechnen</source>
        <translation>&amp;New Disc</translation>
    </message>
    <message>
        <source>&amp;Startwert …</source>
        <translation>&amp;Seed…</translation>
    </message>
    <message>
        <source>&amp;Rätselgalaxie …</source>
        <translation>&amp;Mystery Galaxy…</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Vergrößerung</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Präsentation (Vollbild)</source>
        <translation>&amp;Presentation (Full Screen)</translation>
    </message>
    <message>
        <source>A&amp;uswertung</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>Kurve &amp;automatisch anpassen</source>
        <translation>&amp;Fit Curve Automatically</translation>
    </message>
    <message>
        <source>&amp;Weiter messen</source>
        <translation>Continue &amp;Measuring</translation>
    </message>
    <message>
        <source>&amp;Vergleich mit beobachteten Galaxien …</source>
        <translation>&amp;Compare with Observed Galaxies…</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Wie das Programm misst</source>
        <translation>&amp;How the Program Measures</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>User &amp;Guide</translation>
    </message>
    <message>
        <source>&amp;Handreichung für Lehrkräfte</source>
        <translation>&amp;Teacher&apos;s Guide</translation>
    </message>
    <message>
        <source>Ü&amp;ber Galaxie-Rotation</source>
        <translation>&amp;About Galaxy Rotation</translation>
    </message>
    <message>
        <source>Protokoll&amp;kopf ändern …</source>
        <translation>Change Report &amp;Header…</translation>
    </message>
</context>
<context>
    <name>ObservedCurve</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ist keine Zahl</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>liegt außerhalb des Zahlenbereichs</source>
        <translation>is outside the range of numbers</translation>
    </message>
    <message>
        <source>ist keine endliche Zahl</source>
        <translation>is not a finite number</translation>
    </message>
    <message>
        <source>Die Angabe „galaxy:“ darf nur einmal vorkommen.</source>
        <translation>The entry “galaxy:” may appear only once.</translation>
    </message>
    <message>
        <source>Die Angabe „distance_mpc:“ darf nur einmal vorkommen.</source>
        <translation>The entry “distance_mpc:” may appear only once.</translation>
    </message>
    <message>
        <source>Vor der Entfernung muss „galaxy: &lt;Name&gt;“ stehen.</source>
        <translation>“galaxy: &lt;name&gt;” must come before the distance.</translation>
    </message>
    <message>
        <source>Erwartet wird „galaxy: &lt;Name&gt;“, nicht %1.</source>
        <translation>Expected “galaxy: &lt;name&gt;”, not %1.</translation>
    </message>
    <message>
        <source>Erwartet wird „distance_mpc: &lt;Zahl&gt;“, nicht %1.</source>
        <translation>Expected “distance_mpc: &lt;number&gt;”, not %1.</translation>
    </message>
    <message>
        <source>Der Name der Galaxie fehlt.</source>
        <translation>The galaxy&apos;s name is missing.</translation>
    </message>
    <message>
        <source>Der Name der Galaxie ist länger als %1 Bytes.</source>
        <translation>The galaxy&apos;s name is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>Der Name der Galaxie enthält ein Steuerzeichen.</source>
        <translation>The galaxy&apos;s name contains a control character.</translation>
    </message>
    <message>
        <source>Die Entfernung %1 %2.</source>
        <translation>The distance %1 %2.</translation>
    </message>
    <message>
        <source>Die Entfernung muss größer als 0 Mpc sein, nicht %1.</source>
        <translation>The distance must be greater than 0 Mpc, not %1.</translation>
    </message>
    <message>
        <source>Mehr als %1 Messpunkte.</source>
        <translation>More than %1 data points.</translation>
    </message>
    <message>
        <source>3 (Radius, Geschwindigkeit, Fehler).</source>
        <translation>3 (radius, speed, error).</translation>
    </message>
    <message>
        <source>8 (Radius, Geschwindigkeit, Fehler, Gas, Scheibe, Bulge, Helligkeit von Scheibe und Bulge).</source>
        <translation>8 (radius, speed, error, gas, disc, bulge, brightness of disc and bulge).</translation>
    </message>
    <message>
        <source>%1 Wert statt %2</source>
        <translation>%1 value instead of %2</translation>
    </message>
    <message>
        <source>%1 Werte statt %2</source>
        <translation>%1 values instead of %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Der Radius muss größer als 0 kpc sein, nicht %1.</source>
        <translation>The radius must be greater than 0 kpc, not %1.</translation>
    </message>
    <message>
        <source>Der Radius %1 ist nicht größer als der vorige (%2).</source>
        <translation>The radius %1 is not greater than the one before (%2).</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit %1 ist negativ.</source>
        <translation>The speed %1 is negative.</translation>
    </message>
    <message>
        <source>Der Fehler muss größer als 0 km/s sein, nicht %1.</source>
        <translation>The error must be greater than 0 km/s, not %1.</translation>
    </message>
    <message>
        <source>Die Flächenhelligkeit %1 ist negativ.</source>
        <translation>The surface brightness %1 is negative.</translation>
    </message>
    <message>
        <source>Nach Zeile %1 endet der Text ohne die Angabe „galaxy: &lt;Name&gt;“.</source>
        <translation>The text ends after line %1 without the entry “galaxy: &lt;name&gt;”.</translation>
    </message>
    <message>
        <source>Nach Zeile %1 endet der Text ohne die Angabe „distance_mpc: &lt;Zahl&gt;“.</source>
        <translation>The text ends after line %1 without the entry “distance_mpc: &lt;number&gt;”.</translation>
    </message>
    <message>
        <source>Nach Zeile %1 endet der Text mit %2 Messpunkt; nötig sind mindestens %3.</source>
        <translation>The text ends after line %1 with %2 data point; at least %3 are needed.</translation>
    </message>
    <message>
        <source>Nach Zeile %1 endet der Text mit %2 Messpunkten; nötig sind mindestens %3.</source>
        <translation>The text ends after line %1 with %2 data points; at least %3 are needed.</translation>
    </message>
    <message>
        <source>Der Text ist größer als %1 KiB.</source>
        <translation>The text is larger than %1 KiB.</translation>
    </message>
    <message>
        <source>Der Text ist leer.</source>
        <translation>The text is empty.</translation>
    </message>
</context>
<context>
    <name>ObservedGalaxyFiles</name>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 is missing from the program.</translation>
    </message>
    <message>
        <source>Die Rotationskurve %1</source>
        <translation>The rotation curve %1</translation>
    </message>
    <message>
        <source>%1 ist beschädigt: %2</source>
        <translation>%1 is damaged: %2</translation>
    </message>
    <message>
        <source>Die Galaxientabelle SPARC_Lelli2016c</source>
        <translation>The galaxy table SPARC_Lelli2016c</translation>
    </message>
</context>
<context>
    <name>WorksheetDownloads</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Worksheets</translation>
    </message>
    <message>
        <source>Die drei Arbeitsblätter für den Startwert %1 und ihre Lösungen für die Lehrkraft (…-Lehrkraft.pdf) sind als sechs Downloads übergeben.</source>
        <translation>The three worksheets for seed %1 and their answer keys for the teacher (…-Lehrkraft.pdf) have been handed over as six downloads.</translation>
    </message>
</context>
</TS>
