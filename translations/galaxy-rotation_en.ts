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
        <translation>measured values in the model</translation>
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
    <message>
        <source>Protokoll&amp;kopf ändern …</source>
        <translation>Change Report &amp;Header…</translation>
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
