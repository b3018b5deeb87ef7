<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>ChartPictures</name>
    <message>
        <source>Rotationsgeschwindigkeit (km/s)</source>
        <translation>Rotation speed (km/s)</translation>
    </message>
    <message>
        <source>Abstand (kpc)</source>
        <translation>Distance (kpc)</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit</source>
        <translation>Rotation speed</translation>
    </message>
    <message>
        <source>Entfernung vom Zentrum</source>
        <translation>Distance from centre</translation>
    </message>
    <message>
        <source>Dichte der Materie</source>
        <translation>Density of matter</translation>
    </message>
    <message>
        <source>Abstand vom Zentrum</source>
        <translation>Distance from centre</translation>
    </message>
</context>
<context>
    <name>InfoPictures</name>
    <message>
        <source>Die Materie in der Galaxienscheibe ist nach der folgenden &lt;b&gt;Dichtefunktion&lt;/b&gt; verteilt:</source>
        <translation>The matter in the galaxy disc is spread out according to the following &lt;b&gt;density function&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Flächendichte der Masse</source>
        <translation>surface density of the mass</translation>
    </message>
    <message>
        <source>Abstand vom Galaxienzentrum</source>
        <translation>distance from the galaxy&apos;s centre</translation>
    </message>
    <message>
        <source>Höhe über der Mittelebene der Scheibe</source>
        <translation>height above the disc&apos;s middle plane</translation>
    </message>
    <message>
        <source>Skalenlänge längs der Scheibe</source>
        <translation>scale length along the disc</translation>
    </message>
    <message>
        <source>Skalenlänge quer zur Scheibe,</source>
        <translation>scale length across the disc,</translation>
    </message>
    <message>
        <source>fest eingestellt: </source>
        <translation>fixed at </translation>
    </message>
    <message>
        <source>250 Parsec</source>
        <translation>250 parsecs</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten in einer Galaxienscheibe &lt;u&gt;ohne&lt;/u&gt; Berücksichtigung Dunkler Materie</source>
        <translation>Rotation speeds in a galaxy disc &lt;u&gt;without&lt;/u&gt; taking dark matter into account</translation>
    </message>
    <message>
        <source>Das Programm berechnet ein einfaches Modell einer Galaxien&amp;shy;scheibe, in der die Dichte der Materie vom Zentrum nach außen exponen&amp;shy;tiell abnimmt. Die &lt;b&gt;Anfangs&amp;shy;dichte&lt;/b&gt; im Zentrum und die &lt;b&gt;Skalen&amp;shy;länge&lt;/b&gt; – der Abstand, bei dem die Dichte auf 1/e der Anfangs&amp;shy;dichte gesunken ist – lassen sich verändern.</source>
        <translation>The program calculates a simple model of a galaxy disc in which the density of matter falls off expo&amp;shy;nentially from the centre outwards. You can change the &lt;b&gt;central density&lt;/b&gt; and the &lt;b&gt;scale length&lt;/b&gt; – the distance at which the density has fallen to 1/e of the central density.</translation>
    </message>
    <message>
        <source>Das Programm erzeugt eine zufällige, mit der Dichte&amp;shy;funktion gewichtete Verteilung von einigen tausend Modell&amp;shy;sternen, die als gelbe Punkte dargestellt werden. Jeder Modell&amp;shy;stern hat eine Masse von 1,5&amp;nbsp;Millionen Sonnen&amp;shy;massen.</source>
        <translation>The program scatters a few thousand model stars at random, weighted by the density function, and shows them as yellow dots. Each model star has a mass of 1.5&amp;nbsp;million solar masses.</translation>
    </message>
    <message>
        <source>Die Gravitations&amp;shy;kräfte, die auf einen Stern wirken, bestimmen die Geschwindigkeit, mit der er das Zentrum umläuft – die &lt;b&gt;Rotations&amp;shy;geschwindigkeit&lt;/b&gt;:</source>
        <translation>The gravitational forces acting on a star decide the speed at which it orbits the centre – the &lt;b&gt;rotation speed&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>Um diese Kräfte zu ermitteln, setzen Sie mit dem Mauszeiger eine &lt;b&gt;Probe&amp;shy;masse&lt;/b&gt; an eine beliebige Stelle der simulierten Galaxie. Das Programm addiert die Kräfte aller Modell&amp;shy;sterne auf die Probe&amp;shy;masse vekto&amp;shy;riell. Aus der resul&amp;shy;tierenden, zum Zentrum gerichteten Kraft ergibt sich die Rotations&amp;shy;geschwindigkeit; sie wird als Mess&amp;shy;punkt in Diagrammen dargestellt.</source>
        <translation>To find these forces, use the mouse pointer to put a &lt;b&gt;test mass&lt;/b&gt; anywhere in the simulated galaxy. The program adds up the forces of all model stars on the test mass as vectors. The resulting force, pointing towards the centre, gives the rotation speed; it is shown as a data point in the charts.</translation>
    </message>
    <message>
        <source>Die Mess&amp;shy;punkte streuen etwas um eine glatte Kurve, weil die simulierte Galaxie nur aus einigen tausend Modell&amp;shy;sternen auf einem groben Gitter besteht.</source>
        <translation>The data points scatter a little around a smooth curve, because the simulated galaxy is made of only a few thousand model stars on a coarse grid.</translation>
    </message>
    <message>
        <source>Durch die Messwerte lässt sich eine &lt;b&gt;theoretische Kurve&lt;/b&gt; für eine Scheibe mit exponen&amp;shy;tieller Massen&amp;shy;verteilung legen:</source>
        <translation>Through the measured values you can draw a &lt;b&gt;theoretical curve&lt;/b&gt; for a disc whose mass falls off expo&amp;shy;nentially:</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>Dabei sind %1, %2, %3 und %4 modifizierte Bessel-Funktionen erster und zweiter Art, %5 ist die Gravitations&amp;shy;konstante, %6 die zentrale Flächen&amp;shy;dichte der Scheibe und %7 die Skalen&amp;shy;länge der Dichte&amp;shy;funktion.</source>
        <translation>Here %1, %2, %3 and %4 are modified Bessel functions of the first and second kind, %5 is the gravitational constant, %6 the central surface density of the disc and %7 the scale length of the density function.</translation>
    </message>
    <message>
        <source>Stellen Sie die Parameter der Dichte mit den Schiebe&amp;shy;reglern passend ein, so finden Sie eine Kurve, die sich den simulierten Mess&amp;shy;werten gut anpasst.</source>
        <translation>Set the density&apos;s parameters with the sliders to suit, and you will find a curve that fits the simulated measured values well.</translation>
    </message>
    <message>
        <source>So erzeugt das Programm Rotations&amp;shy;kurven von Galaxien &lt;b&gt;ohne Dunkle Materie&lt;/b&gt;: Sie fallen nach außen deutlich ab. Die gemessenen Rotations&amp;shy;kurven von Spiral&amp;shy;galaxien verlaufen dagegen nach außen &lt;b&gt;konstant&lt;/b&gt;.</source>
        <translation>This is how the program makes rotation curves of galaxies &lt;b&gt;without dark matter&lt;/b&gt;: they clearly fall off towards the edge. The measured rotation curves of spiral galaxies, however, stay &lt;b&gt;constant&lt;/b&gt; towards the edge.</translation>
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
    <name>PictureTexts</name>
    <message>
        <source>de</source>
        <comment>The code of the language the pictures are drawn in: the translation&apos;s own (en)</comment>
        <translation>en</translation>
    </message>
</context>
</TS>
