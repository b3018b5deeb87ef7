<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>GuideCommandTexts</name>
    <message>
        <source>Die Handreichung „%1“ lässt sich nicht öffnen: Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>The Teacher&apos;s Guide “%1” cannot be opened: no program for viewing PDF files is set up.</translation>
    </message>
</context>
<context>
    <name>GuideTexts</name>
    <message>
        <source>%1 · Seite %2 von %3</source>
        <translation>%1 · Page %2 of %3</translation>
    </message>
</context>
<context>
    <name>HandoutDialogTexts</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kopf des Messprotokolls</source>
        <translation>Lab Report Header</translation>
    </message>
    <message>
        <source>d. MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>&amp;Namen:</source>
        <translation>&amp;Names:</translation>
    </message>
    <message>
        <source>&amp;Klasse / Kurs:</source>
        <translation>&amp;Class / course:</translation>
    </message>
    <message>
        <source>&amp;Datum:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>Rätselgalaxie</source>
        <translation>Mystery Galaxy</translation>
    </message>
    <message>
        <source>Eine Rätselgalaxie ist eine Scheibe, deren Dichte verborgen ist. Die Lehrkraft erstellt einen Code, die Klasse gibt ihn ein, misst, passt die Kurve an und schätzt Σ0 und a.</source>
        <translation>A mystery galaxy is a disc whose density is hidden. The teacher makes a code, the class enters it, measures, fits the curve and estimates Σ0 and a.</translation>
    </message>
    <message>
        <source>Code &amp;erstellen …</source>
        <translation>&amp;Make Code…</translation>
    </message>
    <message>
        <source>Code ei&amp;ngeben …</source>
        <translation>E&amp;nter Code…</translation>
    </message>
    <message>
        <source>&amp;Schätzung abgeben …</source>
        <translation>&amp;Give Estimate…</translation>
    </message>
    <message>
        <source>Rätselgalaxie erstellen</source>
        <translation>Make a Mystery Galaxy</translation>
    </message>
    <message>
        <source>&amp;Startwert:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>&amp;Anfangsdichte Σ0:</source>
        <translation>&amp;Central density Σ0:</translation>
    </message>
    <message>
        <source>S&amp;kalenlänge a:</source>
        <translation>S&amp;cale length a:</translation>
    </message>
    <message>
        <source>Code der Rätselgalaxie:</source>
        <translation>Code of the mystery galaxy:</translation>
    </message>
    <message>
        <source>Schätzung der Rätselgalaxie</source>
        <translation>Estimate for the Mystery Galaxy</translation>
    </message>
    <message>
        <source>Ordner für die Arbeitsblätter</source>
        <translation>Folder for the Worksheets</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Print Lab Report</translation>
    </message>
</context>
<context>
    <name>HandoutTexts</name>
    <message>
        <source>PDF-Dokumente</source>
        <translation>PDF documents</translation>
    </message>
    <message>
        <source>Galaxie-Rotation %1</source>
        <translation>Galaxy Rotation %1</translation>
    </message>
    <message>
        <source>Messprotokoll-%1.pdf</source>
        <translation>Lab-Report-%1.pdf</translation>
    </message>
    <message>
        <source>Messprotokoll als PDF speichern</source>
        <translation>Save Lab Report as PDF</translation>
    </message>
</context>
<context>
    <name>HelpWindowTexts</name>
    <message>
        <source>Anleitung – Galaxie-Rotation</source>
        <translation>User Guide – Galaxy Rotation</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>User Guide</translation>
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
        <translation>&amp;Continue Measuring</translation>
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
    <name>PageFooter</name>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Es wurden keine Messungen aufgenommen.</source>
        <translation>No measurements were taken.</translation>
    </message>
    <message>
        <source>Messprotokoll · Galaxie-Rotation</source>
        <translation>Lab report · Galaxy Rotation</translation>
    </message>
    <message>
        <source>1  Die Modellscheibe</source>
        <translation>1  The model disc</translation>
    </message>
    <message>
        <source>2  Messverfahren</source>
        <translation>2  Method of measurement</translation>
    </message>
    <message>
        <source>3  Messwerte</source>
        <translation>3  Measured values</translation>
    </message>
    <message>
        <source>4  Diagramme</source>
        <translation>4  Charts</translation>
    </message>
    <message>
        <source>Abb. 1: Rotationsgeschwindigkeit über dem Abstand vom Zentrum, jede Messung ein roter Punkt.</source>
        <translation>Fig. 1: Rotation speed against the distance from the centre, each measurement a red dot.</translation>
    </message>
    <message>
        <source>Abb. 2: Die Messpunkte mit der Rotationskurve einer dünnen exponentiellen Scheibe (schwarz) und dem Vergleich, wo einer gewählt ist.</source>
        <translation>Fig. 2: The data points with the rotation curve of a thin exponential disc (black) and the comparison, where one is chosen.</translation>
    </message>
    <message>
        <source>5  Anpassung</source>
        <translation>5  Fit</translation>
    </message>
    <message>
        <source>Eine automatische Anpassung wurde nicht gemacht.</source>
        <translation>No automatic fit was made.</translation>
    </message>
    <message>
        <source>6  Vergleich mit einer beobachteten Galaxie</source>
        <translation>6  Comparison with an observed galaxy</translation>
    </message>
    <message>
        <source>Abb. 3: Beobachtete über sichtbarer Beschleunigung.</source>
        <translation>Fig. 3: Observed against visible acceleration.</translation>
    </message>
    <message>
        <source>Abb. 4: Sichtbare und dynamische Masse über dem Abstand.</source>
        <translation>Fig. 4: Visible and dynamical mass against the distance.</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157 (CC BY 4.0)</source>
        <translation>Data: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157 (CC BY 4.0)</translation>
    </message>
    <message>
        <source>? (Rätselgalaxie)</source>
        <translation>? (mystery galaxy)</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Anfangsdichte Σ0</source>
        <translation>Central density Σ0</translation>
    </message>
    <message>
        <source>Skalenlänge a</source>
        <translation>Scale length a</translation>
    </message>
    <message>
        <source>Anzahl der Modellsterne</source>
        <translation>Number of model stars</translation>
    </message>
    <message>
        <source>Gesamtmasse</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>%1 Milliarden Sonnenmassen</source>
        <translation>%1 billion solar masses</translation>
    </message>
    <message>
        <source>Rätselgalaxie</source>
        <translation>Mystery galaxy</translation>
    </message>
    <message>
        <source>%1 (gelöst)</source>
        <translation>%1 (solved)</translation>
    </message>
    <message>
        <source>%1 (ungelöst)</source>
        <translation>%1 (not solved)</translation>
    </message>
    <message>
        <source>An jedem angeklickten Punkt der Scheibe addiert das Programm die Newtonsche Anziehung aller Modellsterne (je 1,5 Millionen Sonnenmassen) auf eine Probe von 1 kg und nimmt davon den Anteil, der zum Zentrum zeigt.</source>
        <translation>At each point of the disc that is clicked, the program adds up the Newtonian pull of all model stars (1.5 million solar masses each) on a test mass of 1 kg and takes the part of it that points towards the centre.</translation>
    </message>
    <message>
        <source>Sterne, die 0,444 kpc oder näher an der Probe liegen, werden dabei weggelassen, weil ein einzelner sehr naher Modellstern die Summe sonst beliebig groß machen würde.</source>
        <translation>Stars 0.444 kpc or closer to the test mass are left out, because a single model star very close by would otherwise make the sum as large as it happened to be.</translation>
    </message>
    <message>
        <source>Die Summe wird mit einer Dichtekorrektur K = 1 + 0,35 · Σ0 · (1,16/1,37) · e^(−R/a) vergrößert, die den Beitrag der weggelassenen nahen Sterne ungefähr ausgleicht, und aus der Kraft g ergibt sich die Rotationsgeschwindigkeit v = √(R · g).</source>
        <translation>The sum is increased by a density correction K = 1 + 0.35 · Σ0 · (1.16/1.37) · e^(−R/a), which roughly makes up for the share of the close stars left out, and the force g gives the rotation speed v = √(R · g).</translation>
    </message>
    <message>
        <source>Σ0 der Anpassung</source>
        <translation>Σ0 of the fit</translation>
    </message>
    <message>
        <source>a der Anpassung</source>
        <translation>a of the fit</translation>
    </message>
    <message>
        <source>mittlere Abweichung (RMS)</source>
        <translation>mean deviation (RMS)</translation>
    </message>
    <message>
        <source>benutzte Messpunkte</source>
        <translation>data points used</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ein Wert liegt am Rand des Suchbereichs.</source>
        <translation>A value lies at the edge of the search range.</translation>
    </message>
    <message>
        <source>Σ0 der theoretischen Kurve</source>
        <translation>Σ0 of the theoretical curve</translation>
    </message>
    <message>
        <source>Skalenlänge der theoretischen Kurve</source>
        <translation>Scale length of the theoretical curve</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Υ der Scheibe</source>
        <translation>Υ of the disc</translation>
    </message>
    <message>
        <source>Halo ρ0</source>
        <translation>Halo ρ0</translation>
    </message>
    <message>
        <source>Halo rc</source>
        <translation>Halo rc</translation>
    </message>
    <message>
        <source>Halo angepasst an</source>
        <translation>Halo fitted to</translation>
    </message>
    <message>
        <source>χ²ν der Halo-Anpassung</source>
        <translation>χ²ν of the halo fit</translation>
    </message>
    <message>
        <source>RMS der Halo-Anpassung</source>
        <translation>RMS of the halo fit</translation>
    </message>
    <message>
        <source>Messprotokoll: Rotationskurve einer Scheibengalaxie</source>
        <translation>Lab report: rotation curve of a disc galaxy</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Klasse / Kurs</source>
        <translation>Class / course</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Erstellt mit %1</source>
        <translation>Made with %1</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Auswertung und Deutung</source>
        <translation>Evaluation and interpretation</translation>
    </message>
</context>
<context>
    <name>RiddleCommandTexts</name>
    <message>
        <source>Rätselgalaxie</source>
        <translation>Mystery Galaxy</translation>
    </message>
    <message>
        <source>Der Code der Rätselgalaxie ist

%1

Die Klasse gibt ihn unter „Galaxie → Rätselgalaxie …“ ein. Σ0 = %2 kg/m² und a = %3 kpc bleiben dort verborgen, bis die Schätzung abgegeben ist.</source>
        <translation>The code of the mystery galaxy is

%1

The class enters it under “Galaxy → Mystery Galaxy…”. Σ0 = %2 kg/m² and a = %3 kpc stay hidden there until the estimate has been given.</translation>
    </message>
    <message>
        <source>Der Code wird nicht angenommen. %1</source>
        <translation>The code is not accepted. %1</translation>
    </message>
    <message>
        <source>Die Rätselgalaxie %1 ist geladen; ihre Dichte ist verborgen. Messt die Rotationskurve, passt die theoretische Kurve an und gebt dann unter „Galaxie → Rätselgalaxie …“ eure Schätzung von Σ0 und a ab.</source>
        <translation>The mystery galaxy %1 is loaded; its density is hidden. Measure the rotation curve, fit the theoretical curve and then give your estimate of Σ0 and a under “Galaxy → Mystery Galaxy…”.</translation>
    </message>
    <message>
        <source>Rätselgalaxie gelöst</source>
        <translation>Mystery Galaxy Solved</translation>
    </message>
    <message>
        <source>Urteil: %1

Eure Schätzung: Σ0 = %2 kg/m², a = %3 kpc
Die Rätselgalaxie: Σ0 = %4 kg/m², a = %5 kpc

Abweichung: Σ0 um %6 %, a um %7 %.</source>
        <translation>Verdict: %1

Your estimate: Σ0 = %2 kg/m², a = %3 kpc
The mystery galaxy: Σ0 = %4 kg/m², a = %5 kpc

Deviation: Σ0 by %6%, a by %7%.</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandTexts</name>
    <message>
        <source>Solange die Rätselgalaxie nicht gelöst ist, gibt es keine Arbeitsblätter: Ihre Lösungen verrieten die verborgene Dichte.</source>
        <translation>While the mystery galaxy is not solved there are no worksheets: their answers would give the hidden density away.</translation>
    </message>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Worksheets</translation>
    </message>
    <message>
        <source>Die drei Arbeitsblätter für den Startwert %1 und ihre Lösungen für die Lehrkraft (…-Lehrkraft.pdf) stehen im Ordner „%2“.</source>
        <translation>The three worksheets for the seed %1 and their answer keys for the teacher (…-Teacher.pdf) are in the folder “%2”.</translation>
    </message>
</context>
<context>
    <name>WorksheetDirections</name>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>down</translation>
    </message>
</context>
<context>
    <name>WorksheetTexts</name>
    <message>
        <source>Arbeitsblatt %1: %2</source>
        <translation>Worksheet %1: %2</translation>
    </message>
    <message>
        <source>Lösungen für die Lehrkraft</source>
        <translation>Answer key for the teacher</translation>
    </message>
    <message>
        <source>Name: ______________________   Klasse: ________   Datum: ____________   Startwert der Scheibe: %1</source>
        <translation>Name: ______________________   Class: ________   Date: ____________   Seed of the disc: %1</translation>
    </message>
    <message>
        <source>Messen und Deuten</source>
        <translation>Measuring and interpreting</translation>
    </message>
    <message>
        <source>Stellt im Programm unter „Galaxie → Startwert …“ den Startwert %1 ein, nachdem ihr die Anfangsdichte auf %2 kg/m² und die Skalenlänge auf %3 kpc gestellt habt. Wählt dann „Rotationsgeschwindigkeiten ermitteln“. Ein Klick auf die Scheibe misst die Umlaufgeschwindigkeit an dieser Stelle; die Pfeiltasten setzen das Kreuz Bildpunkt für Bildpunkt, die Eingabetaste misst dort.</source>
        <translation>Set the central density to %2 kg/m² and the scale length to %3 kpc, then set the seed %1 in the program under “Galaxy → Seed…”. Then choose “Measure rotation speeds”. A click on the disc measures the orbital speed at that point; the arrow keys move the cross pixel by pixel, and the Enter key measures there.</translation>
    </message>
    <message>
        <source>Aufgabe 1: Messt an den Stellen der Tabelle (Bildpunkt x | y der Scheibenansicht, die Mitte ist 300 | 300) und tragt Abstand und Geschwindigkeit aus der Messtabelle ein.</source>
        <translation>Task 1: Measure at the places in the table (pixel x | y of the disc view, the centre is 300 | 300) and write down the distance and the speed from the table of measurements.</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>etwa (kpc)</source>
        <translation>about (kpc)</translation>
    </message>
    <message>
        <source>Bildpunkt</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Abstand (kpc)</source>
        <translation>Distance (kpc)</translation>
    </message>
    <message>
        <source>v-Rot (km/s)</source>
        <translation>v-rot (km/s)</translation>
    </message>
    <message>
        <source>Aufgabe 2: Zeichnet die Rotationskurve: v-Rot über dem Abstand.</source>
        <translation>Task 2: Draw the rotation curve: v-rot against the distance.</translation>
    </message>
    <message>
        <source>Aufgabe 3: Deutet die Kurve.</source>
        <translation>Task 3: Interpret the curve.</translation>
    </message>
    <message>
        <source>a) Bei welchem Abstand ist die Geschwindigkeit am größten, und wie groß ist sie?</source>
        <translation>a) At which distance is the speed highest, and how high is it?</translation>
    </message>
    <message>
        <source>Bei %1 kpc (Messung %2) mit %3 km/s.</source>
        <translation>At %1 kpc (measurement %2) with %3 km/s.</translation>
    </message>
    <message>
        <source>b) Wie verläuft die Kurve weit außen? Vergleicht v bei 25 kpc mit dem größten Wert.</source>
        <translation>b) What does the curve do far out? Compare v at 25 kpc with the highest value.</translation>
    </message>
    <message>
        <source>Sie fällt: bei %1 kpc %2 km/s, das sind %3 % des größten Werts. Außerhalb des größten Teils der Masse nimmt die Anziehung schneller ab, als der Abstand wächst.</source>
        <translation>It falls: at %1 kpc %2 km/s, that is %3% of the highest value. Outside most of the mass the pull decreases faster than the distance grows.</translation>
    </message>
    <message>
        <source>c) Säße fast alle Masse in der Mitte, fiele v wie 1/√r (Kepler): von 10 auf 20 kpc auf das 0,71-Fache. Auf welches Vielfache fällt v bei euch?</source>
        <translation>c) If almost all of the mass sat in the middle, v would fall like 1/√r (Kepler): from 10 to 20 kpc to 0.71 times its value. To how many times its value does v fall on your disc?</translation>
    </message>
    <message>
        <source>Auf das %1-Fache (v(20 kpc) / v(10 kpc)); weniger stark als nach Kepler, weil bei 10 kpc noch Masse außerhalb liegt.</source>
        <translation>To %1 times (v(20 kpc) / v(10 kpc)); less than Kepler&apos;s law says, because at 10 kpc there is still mass further out.</translation>
    </message>
    <message>
        <source>Auf das %1-Fache (v(20 kpc) / v(10 kpc)); stärker als nach Kepler, weil bei 10 kpc noch Masse außerhalb liegt.</source>
        <translation>To %1 times (v(20 kpc) / v(10 kpc)); more than Kepler&apos;s law says, because at 10 kpc there is still mass further out.</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Fitting</translation>
    </message>
    <message>
        <source>Dieselbe Scheibe wie auf Arbeitsblatt 1 (Startwert %1) mit den Messungen von dort. Die Kurve einer unendlich dünnen exponentiellen Scheibe hängt von der Anfangsdichte Σ0 und der Skalenlänge a ab.</source>
        <translation>The same disc as on worksheet 1 (seed %1) with the measurements from there. The curve of an infinitely thin exponential disc depends on the central density Σ0 and the scale length a.</translation>
    </message>
    <message>
        <source>Aufgabe 1: Öffnet die „Kurvenanpassung“ und stellt die beiden Regler so, dass die schwarze Kurve möglichst gut durch die roten Punkte läuft. Lest Σ0 und a ab.</source>
        <translation>Task 1: Open the “Curve fit” and set the two sliders so that the black curve runs through the red dots as well as possible. Read off Σ0 and a.</translation>
    </message>
    <message>
        <source>Aufgabe 2: Lasst das Programm anpassen („Auswertung → Kurve automatisch anpassen“) und tragt sein Ergebnis ein.</source>
        <translation>Task 2: Let the program fit (“Analysis → Fit Curve Automatically”) and write down its result.</translation>
    </message>
    <message>
        <source>von Hand</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>model</translation>
    </message>
    <message>
        <source>Aufgabe 3: Vergleicht.</source>
        <translation>Task 3: Compare.</translation>
    </message>
    <message>
        <source>a) Um wie viel Prozent weichen Σ0 und a der automatischen Anpassung von den Werten des Modells ab?</source>
        <translation>a) By how many per cent do Σ0 and a of the automatic fit differ from the model&apos;s values?</translation>
    </message>
    <message>
        <source>Σ0 um %1 %, a um %2 %.</source>
        <translation>Σ0 by %1%, a by %2%.</translation>
    </message>
    <message>
        <source>Die Anpassung gelingt mit diesen Messungen nicht.</source>
        <translation>The fit does not succeed with these measurements.</translation>
    </message>
    <message>
        <source>b) Warum stimmen sie nicht genau überein? Nennt zwei Gründe.</source>
        <translation>b) Why do they not agree exactly? Give two reasons.</translation>
    </message>
    <message>
        <source>Die Modellscheibe ist dick und besteht aus einzelnen Sternen, die Kurve gilt für eine unendlich dünne, glatte Scheibe; nahe Sterne werden weggelassen und durch die Dichtekorrektur nur ungefähr ersetzt; die Scheibe endet bei 30 kpc.</source>
        <translation>The model disc is thick and made of single stars, while the curve holds for an infinitely thin, smooth disc; close stars are left out and only roughly replaced by the density correction; the disc ends at 30 kpc.</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>Öffnet „Auswertung → Vergleich mit beobachteten Galaxien …“ und wählt NGC 3198 mit ihrer sichtbaren Masse (Υ = %1 M☉/L☉). Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157.</source>
        <translation>Open “Analysis → Compare with Observed Galaxies…” and choose NGC 3198 with its visible mass (Υ = %1 M☉/L☉). Data: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157.</translation>
    </message>
    <message>
        <source>Aufgabe 1: Lest am äußersten Messpunkt von NGC 3198 den Abstand, die beobachtete Geschwindigkeit und die Geschwindigkeit der sichtbaren Masse ab.</source>
        <translation>Task 1: At the outermost data point of NGC 3198, read off the distance, the observed speed and the speed of the visible mass.</translation>
    </message>
    <message>
        <source>Abstand R (kpc)</source>
        <translation>Distance R (kpc)</translation>
    </message>
    <message>
        <source>v beobachtet (km/s)</source>
        <translation>v observed (km/s)</translation>
    </message>
    <message>
        <source>v sichtbar (km/s)</source>
        <translation>v visible (km/s)</translation>
    </message>
    <message>
        <source>Aufgabe 2: Berechnet die Masse innerhalb von R aus M = v² · R / G (G = 6,674·10⁻¹¹ m³/(kg s²), 1 kpc = 3,086·10¹⁹ m, M☉ = 1,988·10³⁰ kg).</source>
        <translation>Task 2: Work out the mass inside R from M = v² · R / G (G = 6.674·10⁻¹¹ m³/(kg s²), 1 kpc = 3.086·10¹⁹ m, M☉ = 1.988·10³⁰ kg).</translation>
    </message>
    <message>
        <source>a) mit der beobachteten Geschwindigkeit (in Sonnenmassen):</source>
        <translation>a) with the observed speed (in solar masses):</translation>
    </message>
    <message>
        <source>b) mit der Geschwindigkeit der sichtbaren Masse:</source>
        <translation>b) with the speed of the visible mass:</translation>
    </message>
    <message>
        <source>c) Welcher Anteil der Masse ist nicht zu sehen?</source>
        <translation>c) What share of the mass cannot be seen?</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Aufgabe 3: Schaltet den Halo ein und lasst ihn anpassen („Halo anpassen“).</source>
        <translation>Task 3: Switch the halo on and let it be fitted (“Fit halo”).</translation>
    </message>
    <message>
        <source>Welche Dichte ρ0 und welchen Kernradius rc findet die Anpassung, und wie gut passt sie (χ²ν)?</source>
        <translation>Which density ρ0 and which core radius rc does the fit find, and how well does it fit (χ²ν)?</translation>
    </message>
    <message>
        <source>Die Anpassung findet kein Ergebnis.</source>
        <translation>The fit finds no result.</translation>
    </message>
    <message>
        <source>Aufgabe 4: Die Beschleunigungsbeziehung.</source>
        <translation>Task 4: The acceleration relation.</translation>
    </message>
    <message>
        <source>Im Diagramm der Beschleunigungen liegen die Punkte von NGC 3198 bei kleinen Beschleunigungen über der Diagonalen. Was bedeutet das?</source>
        <translation>In the chart of the accelerations the points of NGC 3198 lie above the diagonal at small accelerations. What does that mean?</translation>
    </message>
    <message>
        <source>Dort ist die beobachtete Beschleunigung größer, als die sichtbare Masse erklärt: Es fehlt Masse (oder das Gesetz der Schwerkraft gilt dort anders). Bei großen Beschleunigungen, innen, reicht die sichtbare Masse.</source>
        <translation>There the observed acceleration is larger than the visible mass explains: mass is missing (or the law of gravity works differently there). At large accelerations, further in, the visible mass is enough.</translation>
    </message>
    <message>
        <source>Vergleicht mit eurer Modellscheibe von Arbeitsblatt 1: Fällt deren Kurve außen ab, die von NGC 3198 auch?</source>
        <translation>Compare with your model disc from worksheet 1: does its curve fall off further out, and does that of NGC 3198?</translation>
    </message>
    <message>
        <source>Die Modellkurve fällt (bei 25 kpc %1 km/s), die von NGC 3198 bleibt flach (%2 km/s bei %3 kpc): Das Modell hat nur sichtbare Masse.</source>
        <translation>The model&apos;s curve falls (%1 km/s at 25 kpc), that of NGC 3198 stays flat (%2 km/s at %3 kpc): the model has only visible mass.</translation>
    </message>
    <message>
        <source>%1 (Lösungen)</source>
        <translation>%1 (answer key)</translation>
    </message>
    <message>
        <source>Galaxie-Rotation · Arbeitsblatt „%1“ · Lösungen</source>
        <translation>Galaxy Rotation · Worksheet “%1” · Answer key</translation>
    </message>
    <message>
        <source>Galaxie-Rotation · Arbeitsblatt „%1“</source>
        <translation>Galaxy Rotation · Worksheet “%1”</translation>
    </message>
    <message>
        <source>Arbeitsblatt-1-Messen-und-Deuten</source>
        <translation>Worksheet-1-Measuring-and-Interpreting</translation>
    </message>
    <message>
        <source>Arbeitsblatt-2-Anpassen</source>
        <translation>Worksheet-2-Fitting</translation>
    </message>
    <message>
        <source>Arbeitsblatt-3-Dunkle-Materie</source>
        <translation>Worksheet-3-Dark-Matter</translation>
    </message>
    <message>
        <source>%1-Startwert-%2-Lehrkraft.pdf</source>
        <translation>%1-Seed-%2-Teacher.pdf</translation>
    </message>
    <message>
        <source>%1-Startwert-%2.pdf</source>
        <translation>%1-Seed-%2.pdf</translation>
    </message>
</context>
</TS>
