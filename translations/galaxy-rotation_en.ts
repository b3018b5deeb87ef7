<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>BrowserClipboardText</name>
    <message>
        <source>Der Browser lässt diese Seite keine Bilder in die Zwischenablage kopieren: Das geht nur, wenn die Seite über https:// oder von diesem Rechner (localhost) geladen wurde. Speichern Sie das Diagramm stattdessen mit „Datei“ › „Diagramm speichern (PNG) …“.</source>
        <translation>The browser does not let this page copy pictures to the clipboard: that only works when the page was loaded over https:// or from this computer (localhost). Save the chart with “File” › “Save Chart (PNG)…” instead.</translation>
    </message>
</context>
<context>
    <name>BrowserDialogsText</name>
    <message>
        <source>%1

OK: speichern (als Download)
Abbrechen: nicht speichern</source>
        <translation>%1

OK: save (as a download)
Cancel: do not save</translation>
    </message>
    <message>
        <source>Die Messungen verwerfen?

OK: verwerfen
Abbrechen: zurück zum Programm</source>
        <translation>Discard the measurements?

OK: discard
Cancel: back to the program</translation>
    </message>
    <message>
        <source>Das Programm wurde beendet, ohne dass 1 Messung gespeichert war.</source>
        <translation>The program was closed while 1 measurement was not saved.</translation>
    </message>
    <message>
        <source>Das Programm wurde beendet, ohne dass %1 Messungen gespeichert waren.</source>
        <translation>The program was closed while %1 measurements were not saved.</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?

%1 (zuletzt gesichert %2)

OK: wiederherstellen
Abbrechen: nicht diese</source>
        <translation>The last lesson was not saved. Recover it?

%1 (last kept %2)

OK: recover
Cancel: not this one</translation>
    </message>
    <message>
        <source>Die übrigen nicht gespeicherten Stunden für den nächsten Start aufheben?

OK: aufheben
Abbrechen: verwerfen</source>
        <translation>Keep the other unsaved lessons for the next start?

OK: keep
Cancel: discard</translation>
    </message>
    <message>
        <source>%1

OK: unter neuem Namen speichern (als Download)
Abbrechen: weitere Wahl</source>
        <translation>%1

OK: save under a new name (as a download)
Cancel: more choices</translation>
    </message>
    <message>
        <source>%1 wirklich durch die %2 jetzigen Messungen ersetzen?

OK: ersetzen
Abbrechen: nicht ersetzen</source>
        <translation>Really replace %1 with the %2 current measurements?

OK: replace
Cancel: do not replace</translation>
    </message>
    <message>
        <source>Startwert der Galaxie (0 bis %1).
Der gleiche Startwert ergibt bei gleicher Anfangsdichte und Skalenlänge auf jedem Rechner dieselbe Galaxie.</source>
        <translation>Seed of the galaxy (0 to %1).
The same seed with the same central density and scale length gives the same galaxy on every computer.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Startwert: erlaubt sind die ganzen Zahlen von 0 bis %2.</source>
        <translation>“%1” is not a seed: whole numbers from 0 to %2 are allowed.</translation>
    </message>
</context>
<context>
    <name>BrowserFilesText</name>
    <message>
        <source>Die gewählte Datei konnte nicht gelesen werden: Der Browser hat nicht genug Speicher frei.</source>
        <translation>The chosen file could not be read: the browser does not have enough free memory.</translation>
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
    <message>
        <source>Messwerte im Modell</source>
        <translation>Measured values in the model</translation>
    </message>
</context>
<context>
    <name>FileAccessText</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Das ist eine benannte Pipe (FIFO), keine Datei</source>
        <translation>This is a named pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine Datei</source>
        <translation>This is a socket, not a file</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine Datei</source>
        <translation>This is a device, not a file</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>This is not an ordinary file</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht (mehr)</source>
        <translation>The file does not exist (any more)</translation>
    </message>
    <message>
        <source>keine Leseberechtigung für die Datei</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>keine Berechtigung, einen Ordner auf dem Weg zur Datei zu öffnen</source>
        <translation>no permission to open a folder on the way to the file</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife</source>
        <translation>The symbolic links on the way to the file form a loop</translation>
    </message>
    <message>
        <source>Der Name ist zu lang für das Dateisystem</source>
        <translation>The name is too long for the file system</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the drive is write-protected</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1)</source>
        <translation>The file cannot be opened (%1)</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 KiB</source>
        <translation>The file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>Die Datei ist leer oder nennt keine Größe</source>
        <translation>The file is empty or does not give its size</translation>
    </message>
</context>
<context>
    <name>ForceSum</name>
    <message>
        <source>Im Mittelpunkt der Galaxie gibt es keine Richtung zum Zentrum, daher lässt sich dort keine Umlaufgeschwindigkeit berechnen. Bitte klicken Sie neben den Mittelpunkt.</source>
        <translation>At the centre of the galaxy there is no direction towards the centre, so no orbital speed can be calculated there. Please click next to the centre.</translation>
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
    <name>LessonHandouts</name>
    <message>
        <source>Kopfzeile des Messprotokolls: %1 ist länger als %2 Zeichen</source>
        <translation>Header of the lab report: %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>Kopfzeile des Messprotokolls: %1 ist kein gültiger Text</source>
        <translation>Header of the lab report: %1 is not valid text</translation>
    </message>
    <message>
        <source>„Namen“</source>
        <translation>“Names”</translation>
    </message>
    <message>
        <source>„Klasse / Kurs“</source>
        <translation>“Class / course”</translation>
    </message>
    <message>
        <source>„Datum“</source>
        <translation>“Date”</translation>
    </message>
    <message>
        <source>Rätselgalaxie: %1</source>
        <translation>Mystery galaxy: %1</translation>
    </message>
    <message>
        <source>Rätselgalaxie: der Code ist nicht in seiner Schreibweise</source>
        <translation>Mystery galaxy: the code is not in its standard spelling</translation>
    </message>
    <message>
        <source>Rätselgalaxie: der Code gehört nicht zur Scheibe der Sitzung</source>
        <translation>Mystery galaxy: the code does not belong to the session&apos;s disc</translation>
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
</context>
<context>
    <name>MeasurementCsv</name>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>MeasurementHeadings</name>
    <message>
        <source>Abstand (kpc)</source>
        <translation>Radius (kpc)</translation>
    </message>
    <message>
        <source>GravKraft (N)</source>
        <translation>Grav. force (N)</translation>
    </message>
    <message>
        <source>v-Rot (km/s)</source>
        <translation>v-rot (km/s)</translation>
    </message>
</context>
<context>
    <name>MeasurementLog</name>
    <message>
        <source>Es können höchstens 500 Messpunkte aufgenommen werden. Diese Messung wurde nicht mehr eingetragen. Mit &quot;Mess- punkte und Tabelle löschen&quot; beginnen Sie eine neue Messreihe.</source>
        <translation>At most 500 data points can be recorded. This measurement was not added. &quot;Clear points and table&quot; starts a new series of measurements.</translation>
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
    <name>ProgramSettingsText</name>
    <message>
        <source>Die Datei ist größer als %1 KiB</source>
        <translation>The file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>Die Einstellungen %1 werden nicht gelesen und nicht überschrieben: %2. Das Programm beginnt mit seinen Voreinstellungen.</source>
        <translation>The settings %1 are neither read nor overwritten: %2. The program starts with its default settings.</translation>
    </message>
</context>
<context>
    <name>QuotedTextMarks</name>
    <message>
        <source>„%1“</source>
        <extracomment>The quotation marks around a value from outside (a file&apos;s name, a typed text) in messages.</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>RecoveryScanText</name>
    <message>
        <source>Eine Sicherung einer früheren Stunde ließ sich nicht lesen und liegt nun als %1 im Ordner %2. %3</source>
        <translation>A backup of an earlier lesson could not be read and is now in the folder %2 as %1. %3</translation>
    </message>
    <message>
        <source>Eine Sicherung einer früheren Stunde ließ sich nicht lesen und bleibt im Ordner %1. %2</source>
        <translation>A backup of an earlier lesson could not be read and stays in the folder %1. %2</translation>
    </message>
</context>
<context>
    <name>RecoveryStoreText</name>
    <message>
        <source>Der Ordner %1 für die Sicherung der Stunde kann nicht angelegt werden.</source>
        <translation>The folder %1 for the lesson&apos;s backup cannot be created.</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung für den Ordner</source>
        <translation>no permission to write to the folder</translation>
    </message>
    <message>
        <source>die Sperrdatei lässt sich nicht anlegen</source>
        <translation>the lock file cannot be created</translation>
    </message>
    <message>
        <source>Im Ordner %1 kann keine Sicherung der Stunde angelegt werden: %2.</source>
        <translation>No backup of the lesson can be created in the folder %1: %2.</translation>
    </message>
    <message>
        <source>Die Stunde wird nicht für den Fall eines Absturzes gesichert: es gibt keine Datei dafür.</source>
        <translation>The lesson is not backed up in case of a crash: there is no file for it.</translation>
    </message>
    <message>
        <source>Die Stunde kann nicht für den Fall eines Absturzes gesichert werden. %1</source>
        <translation>The lesson cannot be backed up in case of a crash. %1</translation>
    </message>
</context>
<context>
    <name>RiddleCode</name>
    <message>
        <source>Bitte einen Code eingeben.</source>
        <translation>Please enter a code.</translation>
    </message>
    <message>
        <source>Der Code muss %1 Zeichen haben, dieser hat %2.</source>
        <translation>The code must have %1 characters; this one has %2.</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ kommt in keinem Code vor (erlaubt sind Ziffern und Buchstaben außer I, L, O und U).</source>
        <translation>The character “%1” does not occur in any code (digits and letters except I, L, O and U are allowed).</translation>
    </message>
    <message>
        <source>Der Code ist vertippt: Das Prüfzeichen passt nicht. Bitte genau abschreiben.</source>
        <translation>The code has a typing error: the check character does not match. Please copy it exactly.</translation>
    </message>
    <message>
        <source>Der Code gehört zu keiner Rätselgalaxie. Bitte genau abschreiben.</source>
        <translation>The code does not belong to any mystery galaxy. Please copy it exactly.</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Noch nicht</source>
        <translation>Not yet</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Integerüberlauf</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>Fehler bei Bereichsprüfung</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>keine Zahl (NaN)</source>
        <translation>not a number (NaN)</translation>
    </message>
    <message>
        <source>minus unendlich</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>Ungültiger Wert für %1: %2 (erlaubt: %3)</source>
        <translation>Invalid value for %1: %2 (allowed: %3)</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>endliche Zahl ab %1</source>
        <translation>finite number from %1</translation>
    </message>
    <message>
        <source>endliche Zahl größer als 0</source>
        <translation>finite number greater than 0</translation>
    </message>
    <message>
        <source>jede endliche Zahl</source>
        <translation>any finite number</translation>
    </message>
</context>
<context>
    <name>SafeSaveText</name>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden: %2.</source>
        <translation>The file %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben (%1)</source>
        <translation>Error while writing (%1)</translation>
    </message>
    <message>
        <source>der Datenträger ist voll oder die Datei zu groß</source>
        <translation>the drive is full or the file is too large</translation>
    </message>
    <message>
        <source>der Ordner %1 existiert nicht</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>keine Berechtigung, einen Ordner auf dem Weg dorthin zu öffnen</source>
        <translation>no permission to open a folder on the way there</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>dort liegt ein Ordner mit diesem Namen</source>
        <translation>there is a folder with this name</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung für die Datei</source>
        <translation>no permission to write to the file</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung für den Ordner</source>
        <translation>no permission to write to the folder</translation>
    </message>
</context>
<context>
    <name>SessionCheck</name>
    <message>
        <source>Bildpunkt (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb der Ansicht</source>
        <translation>%1 lies outside the view</translation>
    </message>
    <message>
        <source>%1 ist der Mittelpunkt, dort ist keine Messung möglich</source>
        <translation>%1 is the centre, no measurement is possible there</translation>
    </message>
    <message>
        <source>Abstand %1 m passt nicht zum %2</source>
        <translation>Distance %1 m does not match %2</translation>
    </message>
    <message>
        <source>Beschleunigung %1 m/s² ist keine endliche Zahl ab 0</source>
        <translation>Acceleration %1 m/s² is not a finite number from 0</translation>
    </message>
    <message>
        <source>Beschleunigung %1 m/s² ist größer als jede, die eine Scheibe des Programms dort ergeben kann (höchstens %2 m/s²)</source>
        <translation>Acceleration %1 m/s² is larger than any that a disc of the program can give there (at most %2 m/s²)</translation>
    </message>
    <message>
        <source>Beschleunigung %1 m/s² ist kleiner als jede, die Sterne der Scheibe ergeben können, und nicht 0</source>
        <translation>Acceleration %1 m/s² is smaller than any that stars of the disc can give, and not 0</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 km/s ist keine endliche Zahl ab 0</source>
        <translation>Speed %1 km/s is not a finite number from 0</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 km/s ist nicht kleiner als die Lichtgeschwindigkeit (%2 km/s)</source>
        <translation>Speed %1 km/s is not less than the speed of light (%2 km/s)</translation>
    </message>
    <message>
        <source>Geschwindigkeit %1 km/s passt nicht zu Beschleunigung und Abstand: √(a·R) ergibt %2 km/s</source>
        <translation>Speed %1 km/s does not match acceleration and distance: √(a·R) gives %2 km/s</translation>
    </message>
    <message>
        <source>Dichteregler bei der Erzeugung der Scheibe</source>
        <translation>Density slider when the disc was made</translation>
    </message>
    <message>
        <source>Skalenlängenregler bei der Erzeugung der Scheibe</source>
        <translation>Scale length slider when the disc was made</translation>
    </message>
    <message>
        <source>Drehregler senkrecht</source>
        <translation>Vertical rotation slider</translation>
    </message>
    <message>
        <source>Drehregler waagrecht</source>
        <translation>Horizontal rotation slider</translation>
    </message>
    <message>
        <source>Dichteregler</source>
        <translation>Density slider</translation>
    </message>
    <message>
        <source>Skalenlängenregler</source>
        <translation>Scale length slider</translation>
    </message>
    <message>
        <source>Dichteregler der Anpassung</source>
        <translation>Density slider of the fit</translation>
    </message>
    <message>
        <source>Skalenregler der Anpassung</source>
        <translation>Scale slider of the fit</translation>
    </message>
    <message>
        <source>Dichteregler des Halos</source>
        <translation>Density slider of the halo</translation>
    </message>
    <message>
        <source>Kernradiusregler des Halos</source>
        <translation>Core radius slider of the halo</translation>
    </message>
    <message>
        <source>Regler für Υ der Scheibe</source>
        <translation>Slider for the disc&apos;s Υ</translation>
    </message>
    <message>
        <source>%1: Stellung %2 liegt außerhalb von %3 bis %4</source>
        <translation>%1: position %2 lies outside %3 to %4</translation>
    </message>
    <message>
        <source>Startwert der Scheibe: %1 liegt über dem größten erlaubten Wert %2</source>
        <translation>Seed of the disc: %1 is above the largest allowed value %2</translation>
    </message>
    <message>
        <source>Die verglichene Galaxie „%1“ gibt es in der SPARC-Tabelle nicht</source>
        <translation>The compared galaxy “%1” is not in the SPARC table</translation>
    </message>
    <message>
        <source>%1 Messungen, höchstens %2 sind möglich</source>
        <translation>%1 measurements, at most %2 are possible</translation>
    </message>
    <message>
        <source>Messungen gibt es nur im Messmodus, die Sitzung steht aber in der 3D-Ansicht</source>
        <translation>Measurements exist only in measuring mode, but the session is in the 3D view</translation>
    </message>
    <message>
        <source>Die Anpassung kann nur im Messmodus geöffnet sein, die Sitzung steht aber in der 3D-Ansicht</source>
        <translation>The fit can only be open in measuring mode, but the session is in the 3D view</translation>
    </message>
    <message>
        <source>Messung %1: %2</source>
        <translation>Measurement %1: %2</translation>
    </message>
</context>
<context>
    <name>SessionFileHandoutsText</name>
    <message>
        <source>Der Eintrag „%1.%2“ muss %3 sein</source>
        <translation>The entry “%1.%2” must be %3</translation>
    </message>
    <message>
        <source>ein Text in Anführungszeichen</source>
        <translation>a text in quotation marks</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ muss ein Objekt {…} sein</source>
        <translation>The entry “%1” must be an object {…}</translation>
    </message>
    <message>
        <source>true oder false</source>
        <translation>true or false</translation>
    </message>
</context>
<context>
    <name>SessionFileText</name>
    <message>
        <source>Die Datei ist größer als 1 MiB</source>
        <translation>The file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>Der Eintrag %1 fehlt</source>
        <translation>The entry %1 is missing</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss eine Zahl sein</source>
        <translation>The entry %1 must be a number</translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist keine endliche Zahl</source>
        <translation>The entry %1 is not a finite number</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss eine ganze Zahl sein</source>
        <translation>The entry %1 must be a whole number</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss eine ganze Zahl sein, nicht %2</source>
        <translation>The entry %1 must be a whole number, not %2</translation>
    </message>
    <message>
        <source>Der Eintrag %1 liegt mit %2 außerhalb von %3 bis %4</source>
        <translation>The entry %1 is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss true oder false sein</source>
        <translation>The entry %1 must be true or false</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss ein Text in Anführungszeichen sein</source>
        <translation>The entry %1 must be a text in quotation marks</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss ein Objekt {…} sein</source>
        <translation>The entry %1 must be an object {…}</translation>
    </message>
    <message>
        <source>Der Eintrag %1 muss eine Liste […] sein</source>
        <translation>The entry %1 must be a list […]</translation>
    </message>
    <message>
        <source>ein Objekt {…} ist nicht abgeschlossen</source>
        <translation>an object {…} is not closed</translation>
    </message>
    <message>
        <source>ein Doppelpunkt fehlt</source>
        <translation>a colon is missing</translation>
    </message>
    <message>
        <source>eine Liste […] ist nicht abgeschlossen</source>
        <translation>a list […] is not closed</translation>
    </message>
    <message>
        <source>ein Komma fehlt</source>
        <translation>a comma is missing</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>die Datei endet mitten in einer Zahl</source>
        <translation>the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>ungültige oder nicht endliche Zahl</source>
        <translation>invalid or infinite number</translation>
    </message>
    <message>
        <source>ungültige Escape-Sequenz</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>ungültiges UTF-8</source>
        <translation>invalid UTF-8</translation>
    </message>
    <message>
        <source>ein Text ist nicht abgeschlossen</source>
        <translation>a text is not closed</translation>
    </message>
    <message>
        <source>ein Objekt {…} fehlt</source>
        <translation>an object {…} is missing</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>weitere Zeichen nach dem Ende</source>
        <translation>more characters after the end</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON: %1 (bei Byte %2)</source>
        <translation>The file is not valid JSON: %1 (at byte %2)</translation>
    </message>
    <message>
        <source>Messung %1 ist kein Objekt {…}</source>
        <translation>Measurement %1 is not an object {…}</translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Measurement %1: </translation>
    </message>
    <message>
        <source>Die Galaxie %1 liegt dem Programm nicht bei</source>
        <translation>The galaxy %1 does not come with the program</translation>
    </message>
    <message>
        <source>Die Datei ist leer</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Die Datei enthält kein JSON-Objekt {…}</source>
        <translation>The file does not contain a JSON object {…}</translation>
    </message>
    <message>
        <source>Die Datei ist keine Sitzung dieses Programms (Format %1 statt %2)</source>
        <translation>The file is not a session of this program (format %1 instead of %2)</translation>
    </message>
    <message>
        <source>Die Sitzung stammt aus einer neueren Programmversion (Formatversion %1); sie lässt sich nur mit einer neueren Version dieses Programms öffnen</source>
        <translation>The session comes from a newer version of the program (format version %1); it can only be opened with a newer version of this program</translation>
    </message>
    <message>
        <source>Unbekannte Formatversion %1</source>
        <translation>Unknown format version %1</translation>
    </message>
    <message>
        <source>Der Eintrag „mode“ muss %1 oder %2 sein, nicht %3</source>
        <translation>The entry “mode” must be %1 or %2, not %3</translation>
    </message>
    <message>
        <source>Die Sitzung enthält %1 Messungen, höchstens %2 sind möglich</source>
        <translation>The session contains %1 measurements, at most %2 are possible</translation>
    </message>
    <message>
        <source>Die Sitzung %1 kann nicht geöffnet werden: %2.</source>
        <translation>The session %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1)</source>
        <translation>The file cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>ValueQuantity</name>
    <message>
        <source>die x-Koordinate der Probe (m)</source>
        <translation>the x coordinate of the probe (m)</translation>
    </message>
    <message>
        <source>die y-Koordinate der Probe (m)</source>
        <translation>the y coordinate of the probe (m)</translation>
    </message>
    <message>
        <source>die Anfangsdichte (kg/m²)</source>
        <translation>the central density (kg/m²)</translation>
    </message>
    <message>
        <source>die Skalenlänge (kpc)</source>
        <translation>the scale length (kpc)</translation>
    </message>
    <message>
        <source>den Abstand der Probe vom Zentrum (m)</source>
        <translation>the distance of the probe from the centre (m)</translation>
    </message>
    <message>
        <source>den Radius des Messpunkts (m)</source>
        <translation>the radius of the data point (m)</translation>
    </message>
    <message>
        <source>die Geschwindigkeit des Messpunkts (km/s)</source>
        <translation>the speed of the data point (km/s)</translation>
    </message>
    <message>
        <source>den Radius der Messung (m)</source>
        <translation>the radius of the measurement (m)</translation>
    </message>
    <message>
        <source>die Beschleunigung der Messung (m/s²)</source>
        <translation>the acceleration of the measurement (m/s²)</translation>
    </message>
    <message>
        <source>die Geschwindigkeit der Messung (km/s)</source>
        <translation>the speed of the measurement (km/s)</translation>
    </message>
    <message>
        <source>die Höhe der Dichtevorschau</source>
        <translation>the height of the density preview</translation>
    </message>
    <message>
        <source>die Position des Dichtereglers</source>
        <translation>the position of the density slider</translation>
    </message>
    <message>
        <source>die Position des Skalenlängenreglers</source>
        <translation>the position of the scale length slider</translation>
    </message>
    <message>
        <source>die Spitzenwahrscheinlichkeit</source>
        <translation>the peak probability</translation>
    </message>
    <message>
        <source>die Sternzahl</source>
        <translation>the number of stars</translation>
    </message>
    <message>
        <source>den Startwert der Rätselgalaxie</source>
        <translation>the seed of the mystery galaxy</translation>
    </message>
    <message>
        <source>den geschätzten Wert von Σ0</source>
        <translation>the estimated value of Σ0</translation>
    </message>
    <message>
        <source>die geschätzte Skalenlänge</source>
        <translation>the estimated scale length</translation>
    </message>
    <message>
        <source>den Wert von Σ0 der Rätselgalaxie</source>
        <translation>the value of Σ0 of the mystery galaxy</translation>
    </message>
    <message>
        <source>die Skalenlänge der Rätselgalaxie</source>
        <translation>the scale length of the mystery galaxy</translation>
    </message>
    <message>
        <source>den Blickwinkel um die x-Achse</source>
        <translation>the viewing angle about the x axis</translation>
    </message>
    <message>
        <source>den Blickwinkel um die y-Achse</source>
        <translation>the viewing angle about the y axis</translation>
    </message>
    <message>
        <source>den Blickwinkel um die z-Achse</source>
        <translation>the viewing angle about the z axis</translation>
    </message>
    <message>
        <source>die Breite des Bildpuffers</source>
        <translation>the width of the image buffer</translation>
    </message>
    <message>
        <source>die Höhe des Bildpuffers</source>
        <translation>the height of the image buffer</translation>
    </message>
    <message>
        <source>die Zeilenlänge des Bildpuffers (Bytes)</source>
        <translation>the row length of the image buffer (bytes)</translation>
    </message>
    <message>
        <source>den Bildpuffer</source>
        <translation>the image buffer</translation>
    </message>
</context>
<context>
    <name>ViewGeometry</name>
    <message>
        <source>ein vorhandener Puffer</source>
        <translation>an existing buffer</translation>
    </message>
</context>
</TS>
