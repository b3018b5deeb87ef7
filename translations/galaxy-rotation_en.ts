<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
</TS>
