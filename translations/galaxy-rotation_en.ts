<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Urheberrecht und Lizenzen: %1.</source>
        <translation>Copyright and licences: %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Der Text der GPL: %1.</source>
        <translation>&lt;br&gt;The text of the GPL: %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Der Text der GPL: https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>&lt;br&gt;The text of the GPL: https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Den Text der Lizenz enthält die Datei LICENSE bei den Quelltexten des Programms.</source>
        <translation>The text of the licence is in the file LICENSE that comes with the program&apos;s source code.</translation>
    </message>
    <message>
        <source>Über Galaxie-Rotation</source>
        <translation>About Galaxy Rotation</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Galaxie-Rotation %1&lt;/h3&gt;&lt;p&gt;Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Dunkle Materie: ein Unterrichtsprogramm.&lt;/p&gt;&lt;p&gt;Copyright © 2026 die Autoren von galaxy-rotation.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Das Programm nutzt Qt (LGPL-3.0) und ALGLIB (GPL-2.0-or-later).&lt;br&gt;Für das Programm besteht keinerlei Gewährleistung, soweit das Gesetz es zulässt.&lt;br&gt;%2&lt;/p&gt;&lt;p&gt;&lt;b&gt;Physikalische Grundlagen&lt;/b&gt;&lt;br&gt;Gravitationsgesetz nach Newton, summiert über die Modellsterne weiter als 0,444 kpc von der Sonde und mit der Dichtekorrektur K gewichtet (Hilfe → „Wie das Programm misst“).&lt;br&gt;Rotationskurve der exponentiellen Scheibe: K. C. Freeman, &lt;i&gt;The Astrophysical Journal&lt;/i&gt; 160 (1970) 811; J. Binney, S. Tremaine, &lt;i&gt;Galactic Dynamics&lt;/i&gt;, 2. Aufl. (2008), Gl. 2.165.&lt;br&gt;Gravitationskonstante G = 6,674·10&lt;sup&gt;−11&lt;/sup&gt; m³/(kg·s²) (CODATA 2018); 1 kpc = 3,08577·10&lt;sup&gt;19&lt;/sup&gt; m, der feste Wert des Programms, 0,003 % über dem der IAU 2015 (1 pc = 3,0856776·10&lt;sup&gt;16&lt;/sup&gt; m).&lt;br&gt;Halo: pseudo-isotherme Kugel (K. G. Begeman, A. H. Broeils, R. H. Sanders, &lt;i&gt;MNRAS&lt;/i&gt; 249 (1991) 523); Sonnenmasse nach IAU 2015 und CODATA 2018, 1,98841·10&lt;sup&gt;30&lt;/sup&gt; kg. Ein Modellstern von 3·10&lt;sup&gt;36&lt;/sup&gt; kg sind damit 1,509 Millionen Sonnenmassen; die „Gesamtmasse“ des Hauptfensters zählt runde Sonnen von 2·10&lt;sup&gt;30&lt;/sup&gt; kg (1,5 Millionen je Stern) und liegt daher 0,58 % unter der Masse im Diagramm „Masse innerhalb R“.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Beobachtete Rotationskurven&lt;/b&gt;&lt;br&gt;Rotationskurven und Massenmodelle der 175 Galaxien der SPARC-Datenbank: F. Lelli, S. S. McGaugh, J. M. Schombert, &lt;i&gt;The Astronomical Journal&lt;/i&gt; 152 (2016) 157; Lizenz CC BY 4.0. Masse-Leuchtkraft-Verhältnisse nach S. S. McGaugh, F. Lelli, J. M. Schombert, &lt;i&gt;Physical Review Letters&lt;/i&gt; 117 (2016) 201101, ebenso die Beschleunigungsrelation.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Galaxy Rotation %1&lt;/h3&gt;&lt;p&gt;Rotation speeds in a galactic disc without dark matter: a program for the classroom.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the authors of galaxy-rotation.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). The program uses Qt (LGPL-3.0) and ALGLIB (GPL-2.0-or-later).&lt;br&gt;The program comes with no warranty, to the extent permitted by law.&lt;br&gt;%2&lt;/p&gt;&lt;p&gt;&lt;b&gt;Physics&lt;/b&gt;&lt;br&gt;Newton&apos;s law of gravitation, summed over the model stars more than 0.444 kpc from the probe and weighted with the density correction K (Help → “How the Program Measures”).&lt;br&gt;Rotation curve of the exponential disc: K. C. Freeman, &lt;i&gt;The Astrophysical Journal&lt;/i&gt; 160 (1970) 811; J. Binney, S. Tremaine, &lt;i&gt;Galactic Dynamics&lt;/i&gt;, 2nd ed. (2008), eq. 2.165.&lt;br&gt;Gravitational constant G = 6.674·10&lt;sup&gt;−11&lt;/sup&gt; m³/(kg·s²) (CODATA 2018); 1 kpc = 3.08577·10&lt;sup&gt;19&lt;/sup&gt; m, the program&apos;s fixed value, 0.003 % above that of the IAU 2015 (1 pc = 3.0856776·10&lt;sup&gt;16&lt;/sup&gt; m).&lt;br&gt;Halo: pseudo-isothermal sphere (K. G. Begeman, A. H. Broeils, R. H. Sanders, &lt;i&gt;MNRAS&lt;/i&gt; 249 (1991) 523); solar mass after IAU 2015 and CODATA 2018, 1.98841·10&lt;sup&gt;30&lt;/sup&gt; kg. A model star of 3·10&lt;sup&gt;36&lt;/sup&gt; kg is thus 1.509 million solar masses; the “Total mass” of the main window counts round suns of 2·10&lt;sup&gt;30&lt;/sup&gt; kg (1.5 million per star) and is therefore 0.58 % below the mass in the chart “Mass within R”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Observed rotation curves&lt;/b&gt;&lt;br&gt;Rotation curves and mass models of the 175 galaxies of the SPARC database: F. Lelli, S. S. McGaugh, J. M. Schombert, &lt;i&gt;The Astronomical Journal&lt;/i&gt; 152 (2016) 157; licence CC BY 4.0. Mass-to-light ratios after S. S. McGaugh, F. Lelli, J. M. Schombert, &lt;i&gt;Physical Review Letters&lt;/i&gt; 117 (2016) 201101, as is the acceleration relation.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Ansicht der Galaxie</source>
        <translation>View of the galaxy</translation>
    </message>
    <message>
        <source>Zeigt die Modellgalaxie entweder räumlich (3D-Darstellung) oder von oben (Rotationsgeschwindigkeiten ermitteln); in der Ansicht von oben misst ein Mausklick die Rotationsgeschwindigkeit an der angeklickten Stelle, mit der Tastatur die Eingabe- oder Leertaste am Messkreuz, das die Pfeiltasten verschieben.</source>
        <translation>Shows the model galaxy either in 3D (3D view) or from above (Measure rotation speeds); in the view from above a mouse click measures the rotation speed at the point clicked, and on the keyboard the Enter key or the space bar measures at the measuring cross, which the arrow keys move.</translation>
    </message>
    <message>
        <source>Drehung um die waagrechte Achse (Grad)</source>
        <translation>Rotation about the horizontal axis (degrees)</translation>
    </message>
    <message>
        <source>Kippt die 3D-Darstellung der Galaxie nach vorn oder hinten; 0 Grad ist die Ausgangslage.</source>
        <translation>Tilts the 3D view of the galaxy forwards or backwards; 0 degrees is the starting position.</translation>
    </message>
    <message>
        <source>Drehung um die senkrechte Achse (Grad)</source>
        <translation>Rotation about the vertical axis (degrees)</translation>
    </message>
    <message>
        <source>Dreht die 3D-Darstellung der Galaxie nach links oder rechts; 0 Grad ist die Ausgangslage.</source>
        <translation>Turns the 3D view of the galaxy to the left or right; 0 degrees is the starting position.</translation>
    </message>
    <message>
        <source>Drehung zurücksetzen</source>
        <translation>Reset rotation</translation>
    </message>
    <message>
        <source>Stellt beide Drehregler der 3D-Darstellung auf 0 Grad zurück.</source>
        <translation>Sets both rotation sliders of the 3D view back to 0 degrees.</translation>
    </message>
    <message>
        <source>Hinweis zum Messen</source>
        <translation>How to measure</translation>
    </message>
    <message>
        <source>Erklärt, wie ein Klick auf die Galaxie die Rotationsgeschwindigkeit an dieser Stelle ermittelt.</source>
        <translation>Explains how a click on the galaxy measures the rotation speed at that point.</translation>
    </message>
    <message>
        <source>Dichteverteilung der Materie</source>
        <translation>Distribution of matter</translation>
    </message>
    <message>
        <source>Flächen-Dichtefunktion</source>
        <translation>Surface density function</translation>
    </message>
    <message>
        <source>Σ(r) = Σ0 · e^(−r/a): Die Flächendichte nimmt vom Zentrum nach außen exponentiell ab, von der Anfangsdichte Σ0 im Zentrum, mit der Skalenlänge a.</source>
        <translation>Σ(r) = Σ0 · e^(−r/a): the surface density falls off exponentially from the centre outwards, from the central density Σ0 at the centre, with the scale length a.</translation>
    </message>
    <message>
        <source>Info zur Dichtefunktion</source>
        <translation>Info about the density function</translation>
    </message>
    <message>
        <source>Öffnet eine Erklärung der Dichtefunktion und ihrer Größen.</source>
        <translation>Opens an explanation of the density function and its quantities.</translation>
    </message>
    <message>
        <source>Erklärung der Dichtefunktion</source>
        <translation>Explanation of the density function</translation>
    </message>
    <message>
        <source>Die Materie der Galaxienscheibe ist nach Σ(r) = Σ0 · e^(−r/a_r) · e^(−|z|/a_z) verteilt. Σ ist die Flächendichte der Masse, r der Abstand vom Galaxienzentrum, z die Höhe über der Mittelebene der Scheibe, a_r die Skalenlänge längs der Scheibe und a_z die Skalenlänge quer zur Scheibe, fest eingestellt auf 250 Parsec.</source>
        <translation>The matter of the galactic disc is distributed according to Σ(r) = Σ0 · e^(−r/a_r) · e^(−|z|/a_z). Σ is the surface density of the mass, r the distance from the centre of the galaxy, z the height above the mid-plane of the disc, a_r the scale length along the disc and a_z the scale length across the disc, fixed at 250 parsecs.</translation>
    </message>
    <message>
        <source>Info zur Dichtefunktion schließen</source>
        <translation>Close the info about the density function</translation>
    </message>
    <message>
        <source>Anfangsdichte Σ0 der Modellgalaxie (kg/m²)</source>
        <translation>Central density Σ0 of the model galaxy (kg/m²)</translation>
    </message>
    <message>
        <source>Die Flächendichte der Materie im Zentrum der Galaxie, die „Galaxie neu berechnen“ verwendet.</source>
        <translation>The surface density of matter at the centre of the galaxy, used by “Recalculate Galaxy”.</translation>
    </message>
    <message>
        <source>Skalenlänge a der Modellgalaxie (kpc)</source>
        <translation>Scale length a of the model galaxy (kpc)</translation>
    </message>
    <message>
        <source>Der Abstand vom Zentrum, bei dem die Dichte auf 1/e der Anfangsdichte gesunken ist; „Galaxie neu berechnen“ verwendet ihn.</source>
        <translation>The distance from the centre at which the density has fallen to 1/e of the central density; used by “Recalculate Galaxy”.</translation>
    </message>
    <message>
        <source>Anfangsdichte Σ0 der Modellgalaxie in kg/m²</source>
        <translation>Central density Σ0 of the model galaxy in kg/m²</translation>
    </message>
    <message>
        <source>Der mit dem Schieberegler eingestellte Wert.</source>
        <translation>The value set with the slider.</translation>
    </message>
    <message>
        <source>Skalenlänge a der Modellgalaxie in kpc</source>
        <translation>Scale length a of the model galaxy in kpc</translation>
    </message>
    <message>
        <source>Galaxie neu berechnen</source>
        <translation>Recalculate galaxy</translation>
    </message>
    <message>
        <source>Verteilt die Modellsterne neu nach der eingestellten Anfangsdichte und Skalenlänge und löscht alle Messungen.</source>
        <translation>Places the model stars anew for the central density and scale length set, and clears all measurements.</translation>
    </message>
    <message>
        <source>Dichteverlauf</source>
        <translation>Density profile</translation>
    </message>
    <message>
        <source>Diagramm der Dichteverteilung</source>
        <translation>Chart of the density distribution</translation>
    </message>
    <message>
        <source>Achsen: Dichte der Materie über dem Abstand vom Zentrum.</source>
        <translation>Axes: density of matter against distance from the centre.</translation>
    </message>
    <message>
        <source>Verlauf der Dichte</source>
        <translation>Density curve</translation>
    </message>
    <message>
        <source>Die Kurve der Dichte über dem Abstand vom Zentrum für die eingestellten Werte.</source>
        <translation>The curve of density against distance from the centre for the values set.</translation>
    </message>
    <message>
        <source>Anzahl der Modellsterne</source>
        <translation>Number of model stars</translation>
    </message>
    <message>
        <source>Gesamtmasse in Milliarden Sonnenmassen</source>
        <translation>Total mass in billion solar masses</translation>
    </message>
    <message>
        <source>3D-Darstellung</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Würfel sichtbar</source>
        <translation>Show cube</translation>
    </message>
    <message>
        <source>Zeigt in der 3D-Darstellung einen Würfel, an dem sich die Drehung der Galaxie ablesen lässt.</source>
        <translation>Shows a cube in the 3D view that makes the rotation of the galaxy easy to see.</translation>
    </message>
    <message>
        <source>Darstellungsart</source>
        <translation>Kind of view</translation>
    </message>
    <message>
        <source>3D-Darstellung der Galaxie</source>
        <translation>3D view of the galaxy</translation>
    </message>
    <message>
        <source>Zeigt die Modellgalaxie räumlich; die beiden Drehregler drehen sie.</source>
        <translation>Shows the model galaxy in 3D; the two rotation sliders turn it.</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten ermitteln</source>
        <translation>Measure rotation speeds</translation>
    </message>
    <message>
        <source>Zeigt die Galaxie von oben; jeder Klick auf die Ansicht misst die Rotationsgeschwindigkeit an dieser Stelle.</source>
        <translation>Shows the galaxy from above; every click on the view measures the rotation speed at that point.</translation>
    </message>
    <message>
        <source>Info und Programmende</source>
        <translation>Info and quit</translation>
    </message>
    <message>
        <source>Info zum Programm</source>
        <translation>Info about the program</translation>
    </message>
    <message>
        <source>Öffnet die Infobox mit der Einführung in das Programm.</source>
        <translation>Opens the info box with the introduction to the program.</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Tabelle der Messwerte</source>
        <translation>Table of measured values</translation>
    </message>
    <message>
        <source>Eine Zeile je Messpunkt: Abstand vom Zentrum in kpc, Gravitationskraft auf die Probemasse in Newton und Rotationsgeschwindigkeit in km/s.</source>
        <translation>One row per data point: distance from the centre in kpc, gravitational force on the test mass in newtons and rotation speed in km/s.</translation>
    </message>
    <message>
        <source>Messpunkte und Tabelle löschen</source>
        <translation>Clear data points and table</translation>
    </message>
    <message>
        <source>Rotationskurve</source>
        <translation>Rotation curve</translation>
    </message>
    <message>
        <source>Diagramm der Rotationsgeschwindigkeit</source>
        <translation>Chart of the rotation speed</translation>
    </message>
    <message>
        <source>Achsen: Rotationsgeschwindigkeit über der Entfernung vom Zentrum.</source>
        <translation>Axes: rotation speed against distance from the centre.</translation>
    </message>
    <message>
        <source>Messpunkte der Rotationsgeschwindigkeit</source>
        <translation>Data points of the rotation speed</translation>
    </message>
    <message>
        <source>Jede Messung setzt hier einen Punkt: die Rotationsgeschwindigkeit über dem Abstand vom Zentrum. Die Werte stehen auch in der Tabelle der Messwerte.</source>
        <translation>Every measurement puts a dot here: the rotation speed against the distance from the centre. The values are also in the table of measured values.</translation>
    </message>
    <message>
        <source>Kurvenanpassung</source>
        <translation>Curve fit</translation>
    </message>
    <message>
        <source>Öffnet ein Diagramm mit den Messpunkten, in dem sich eine theoretische Rotationskurve an die Messwerte anpassen lässt.</source>
        <translation>Opens a chart with the data points in which a theoretical rotation curve can be fitted to the measured values.</translation>
    </message>
    <message>
        <source>Diagramm der Kurvenanpassung</source>
        <translation>Chart of the curve fit</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit in km/s über dem Abstand in kpc, mit den Messpunkten als rote Punkte.</source>
        <translation>Rotation speed in km/s against distance in kpc, with the data points as red dots.</translation>
    </message>
    <message>
        <source>Theoretische Rotationskurve</source>
        <translation>Theoretical rotation curve</translation>
    </message>
    <message>
        <source>Die Rotationskurve einer Scheibe mit der eingestellten Anfangsdichte und Skalenlänge, über die Messpunkte gelegt.</source>
        <translation>The rotation curve of a disc with the central density and scale length set, laid over the data points.</translation>
    </message>
    <message>
        <source>Anfangsdichte Σ0 der theoretischen Kurve (kg/m²)</source>
        <translation>Central density Σ0 of the theoretical curve (kg/m²)</translation>
    </message>
    <message>
        <source>Verschiebt die theoretische Kurve, bis sie zu den Messpunkten passt.</source>
        <translation>Moves the theoretical curve until it fits the data points.</translation>
    </message>
    <message>
        <source>Skalenlänge a der theoretischen Kurve (kpc)</source>
        <translation>Scale length a of the theoretical curve (kpc)</translation>
    </message>
    <message>
        <source>Anfangsdichte Σ0 der theoretischen Kurve in kg/m²</source>
        <translation>Central density Σ0 of the theoretical curve in kg/m²</translation>
    </message>
    <message>
        <source>Skalenlänge a der theoretischen Kurve in kpc</source>
        <translation>Scale length a of the theoretical curve in kpc</translation>
    </message>
    <message>
        <source>Diagramm in die Zwischenablage kopieren</source>
        <translation>Copy the chart to the clipboard</translation>
    </message>
    <message>
        <source>Kopiert das Diagramm mit Messpunkten und theoretischer Kurve als Bild.</source>
        <translation>Copies the chart with the data points and the theoretical curve as a picture.</translation>
    </message>
    <message>
        <source>Infobox</source>
        <translation>Info box</translation>
    </message>
    <message>
        <source>Einführung in das Programm</source>
        <translation>Introduction to the program</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Berücksichtigung Dunkler Materie. Das Programm berechnet ein Modell einer Galaxienscheibe, deren Dichte vom Zentrum nach außen exponentiell abnimmt; Anfangsdichte und Skalenlänge lassen sich einstellen. Einige tausend Modellsterne von je 1,5 Millionen Sonnenmassen werden als gelbe Punkte gezeigt. Ein Klick setzt eine Probemasse in die Galaxie; aus der Summe der Gravitationskräfte aller Modellsterne ergibt sich dort die Rotationsgeschwindigkeit, die als Messpunkt in Diagrammen erscheint. Durch die Messwerte lässt sich eine theoretische Kurve für eine Scheibe mit exponentieller Massenverteilung legen. Ohne Dunkle Materie fallen die Rotationskurven nach außen deutlich ab; gemessene Rotationskurven von Spiralgalaxien verlaufen dagegen nach außen konstant.</source>
        <translation>Rotation speeds in a galactic disc without dark matter. The program calculates a model of a galactic disc whose density falls off exponentially from the centre outwards; the central density and the scale length can be set. A few thousand model stars of 1.5 million solar masses each are shown as yellow dots. A click puts a test mass into the galaxy; the sum of the gravitational forces of all model stars there gives the rotation speed, which appears as a data point in the charts. A theoretical curve for a disc with an exponential mass distribution can be laid through the measured values. Without dark matter the rotation curves fall off clearly towards the outside; measured rotation curves of spiral galaxies, however, stay flat towards the outside.</translation>
    </message>
    <message>
        <source>Infobox schließen</source>
        <translation>Close info box</translation>
    </message>
</context>
<context>
    <name>AnalysisCommands</name>
    <message>
        <source>Die Kurve lässt sich nicht anpassen: Die Suche nach der kleinsten Abweichung ist nicht zum Ziel gekommen (keine Konvergenz). Die Regler bleiben, wie sie waren.</source>
        <translation>The curve cannot be fitted: the search for the smallest deviation did not reach its goal (no convergence). The sliders stay as they were.</translation>
    </message>
    <message>
        <source>Die Kurve lässt sich nicht anpassen: Dazu braucht es mindestens zwei Messpunkte.</source>
        <translation>The curve cannot be fitted: this needs at least two data points.</translation>
    </message>
    <message>
        <source>Die Scheibenkurve mit der kleinsten quadratischen Abweichung von den %1 Messpunkten:

Σ0 = %2 kg/m²,  a = %3 kpc

Die Regler stehen nun so nahe wie möglich daran. Mittlere Abweichung der Messpunkte von der gezeichneten Kurve (RMS): %4 km/s.</source>
        <translation>The disc curve with the smallest squared deviation from the %1 data points:

Σ0 = %2 kg/m²,  a = %3 kpc

The sliders are now set as close to it as they can be. Mean deviation of the data points from the curve drawn (RMS): %4 km/s.</translation>
    </message>
    <message>
        <source>am kleinsten Wert</source>
        <translation>at its lowest value</translation>
    </message>
    <message>
        <source>am größten Wert</source>
        <translation>at its highest value</translation>
    </message>
    <message>
        <source>

Achtung: Die Anpassung endete am Rand des Suchbereichs, %1. Das ist die beste Kurve innerhalb der Bereiche, aber kein Minimum der Abweichung: Die Messpunkte passen zu keiner Scheibe dieser Bereiche gut.</source>
        <translation>

Note: the fit ended at the edge of the search range, %1. This is the best curve within the ranges, but not a minimum of the deviation: the data points do not fit any disc within these ranges well.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Kurve automatisch anpassen</source>
        <translation>Fit Curve Automatically</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Erzeugt die Scheibe zum Startwert (0 bis %1).</source>
        <translation>Makes the disc for the seed (0 to %1).</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster (%1).</source>
        <translation>Zooms the window (%1).</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>Spricht Deutsch (de) oder Englisch (en).</source>
        <translation>Speaks German (de) or English (en).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>der Startwert</source>
        <translation>the seed</translation>
    </message>
    <message>
        <source>der Faktor</source>
        <translation>the factor</translation>
    </message>
    <message>
        <source>die Sprache</source>
        <translation>the language</translation>
    </message>
    <message>
        <source>Sitzungsdatei</source>
        <translation>session-file</translation>
    </message>
    <message>
        <source>Öffnet eine gespeicherte Sitzung (*.galaxie).</source>
        <translation>Opens a saved session (*.galaxie).</translation>
    </message>
    <message>
        <source>die LIESMICH.txt neben dem Programm</source>
        <translation>the LIESMICH.txt beside the program</translation>
    </message>
    <message>
        <source>die Handbuchseite galaxy-rotation(1)</source>
        <translation>the manual page galaxy-rotation(1)</translation>
    </message>
    <message>
        <source>Erzeugt die Scheibe zum Startwert 2026.</source>
        <translation>Makes the disc for the seed 2026.</translation>
    </message>
    <message>
        <source> stunde.galaxie</source>
        <translation> lesson.galaxie</translation>
    </message>
    <message>
        <source>Öffnet die Sitzung „stunde.galaxie“.</source>
        <translation>Opens the session “lesson.galaxie”.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster auf 200 %.</source>
        <translation>Zooms the window to 200%.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen] [%2]
</source>
        <translation>Usage: %1 [options] [%2]
</translation>
    </message>
    <message>
        <source>Rotationskurven von Scheibengalaxien messen und mit der Theorie vergleichen.
</source>
        <translation>Measure the rotation curves of disc galaxies and compare them with theory.
</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Argumente</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>
Dazu die Standardoptionen von Qt, etwa -platform &lt;Name&gt;, -style &lt;Name&gt; oder
-reverse; alle nennt %1.
</source>
        <translation>
Also Qt&apos;s standard options, such as -platform &lt;name&gt;, -style &lt;name&gt; or
-reverse; all of them are listed in %1.
</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>%1: %2
Hilfe: %1 --help
</source>
        <translation>%1: %2
Help: %1 --help
</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es nicht.</source>
        <translation>There is no option %1.</translation>
    </message>
    <message>
        <source>Die Optionen %1 gibt es nicht.</source>
        <translation>There are no options %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 von %2 wird nicht gelesen: %3.</source>
        <translation>The file %1 given to %2 is not read: %3.</translation>
    </message>
    <message>
        <source>Nach %1 fehlt %2.</source>
        <translation>%1 must be followed by %2.</translation>
    </message>
    <message>
        <source>Die Optionen %1 und %2 nehmen keinen Wert an.</source>
        <translation>The options %1 and %2 take no value.</translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>%1 must be followed by its value.</translation>
    </message>
    <message>
        <source>Der Startwert ist mehrfach angegeben.</source>
        <translation>The seed is given more than once.</translation>
    </message>
    <message>
        <source>Der Startwert %1 ist keine ganze Zahl von 0 bis %2.</source>
        <translation>The seed %1 is not a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>Die Vergrößerung ist mehrfach angegeben.</source>
        <translation>The zoom is given more than once.</translation>
    </message>
    <message>
        <source>Die Vergrößerung %1 ist keiner der Faktoren %2.</source>
        <translation>The zoom %1 is none of the factors %2.</translation>
    </message>
    <message>
        <source>Die Sprache ist mehrfach angegeben.</source>
        <translation>The language is given more than once.</translation>
    </message>
    <message>
        <source>Die Sprache %1 ist weder de noch en.</source>
        <translation>The language %1 is neither de nor en.</translation>
    </message>
    <message>
        <source>Es lässt sich nur eine Sitzungsdatei öffnen, angegeben sind %1.</source>
        <translation>Only one session file can be opened; these were given: %1.</translation>
    </message>
    <message>
        <source>Der Name der Sitzungsdatei ist leer.</source>
        <translation>The name of the session file is empty.</translation>
    </message>
    <message>
        <source>Der Dateiname %1 ist nicht in UTF-8 geschrieben, wie das System Dateinamen schreibt, und lässt sich so nicht öffnen. Benennen Sie die Datei um, etwa im Dateimanager.</source>
        <translation>The file name %1 is not written in UTF-8, as the system writes file names, and so it cannot be opened. Rename the file, for example in the file manager.</translation>
    </message>
    <message>
        <source>Eine Sitzungsdatei, deren Name mit „-“ beginnt, wird mit „./“ davor oder nach „--“ angegeben, etwa: %1 ./-stunde.galaxie
</source>
        <translation>A session file whose name starts with “-” is given with “./” in front or after “--”, for example: %1 ./-lesson.galaxie
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Galaxie-Sitzungen</source>
        <translation>Galaxy sessions</translation>
    </message>
    <message>
        <source>CSV-Tabellen</source>
        <translation>CSV tables</translation>
    </message>
    <message>
        <source>PNG-Bilder</source>
        <translation>PNG pictures</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Open Session</translation>
    </message>
    <message>
        <source>Galaxie-Sitzung</source>
        <translation>Galaxy-session</translation>
    </message>
    <message>
        <source>Sitzung speichern unter</source>
        <translation>Save Session As</translation>
    </message>
    <message>
        <source>Messwerte exportieren</source>
        <translation>Export Measurements</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Rotationsgeschwindigkeiten in einer Galaxienscheibe      </source>
        <translation>Rotation speeds in a galactic disc      </translation>
    </message>
    <message>
        <source>  Hinweis:</source>
        <translation>  Note:</translation>
    </message>
    <message>
        <source>  Klicken Sie an vielen Stellen auf die Galaxie</source>
        <translation>  Click on the galaxy in many places</translation>
    </message>
    <message>
        <source>  (auch sehr weit außen und auch im Zentralbereich). </source>
        <translation>  (very far out too, and in the central region). </translation>
    </message>
    <message>
        <source>  Das Programm  berechnet dann an diesen </source>
        <translation>  The program then calculates at these </translation>
    </message>
    <message>
        <source>  Stellen die  vektorielle Summe aller  Gravitations- </source>
        <translation>  places the vector sum of all the gravitational </translation>
    </message>
    <message>
        <source>  kräfte auf eine Probemasse. Aus der resultierenden</source>
        <translation>  forces on a test mass. The resulting</translation>
    </message>
    <message>
        <source>  Gravitationskraft ergibt sich die Umlaufgeschwindigkeit </source>
        <translation>  gravitational force gives the orbital speed </translation>
    </message>
    <message>
        <source>  an den ausgewählten Stellen.</source>
        <translation>  at the places chosen.</translation>
    </message>
    <message>
        <source>Messkreuz</source>
        <translation>Measuring cross</translation>
    </message>
    <message>
        <source>Theoretische Kurve</source>
        <translation>Theoretical curve</translation>
    </message>
    <message>
        <source>Anfangsdichte</source>
        <translation>Central density</translation>
    </message>
    <message>
        <source>Skalenlänge</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Dichteverteilung der Materie</source>
        <translation>Distribution of matter</translation>
    </message>
    <message>
        <source>Flächen-Dichtefunktion:</source>
        <translation>Surface density:</translation>
    </message>
    <message>
        <source>Skalenlänge a der Dichtefunktion </source>
        <translation>Scale length a of the disc </translation>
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
        <source>Milliarden Sonnen</source>
        <translation>billion suns</translation>
    </message>
    <message>
        <source>Galaxie neu berechnen</source>
        <translation>Recalculate Galaxy</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info schließen</source>
        <translation>Close Info</translation>
    </message>
    <message>
        <source>3D-Darstellung:</source>
        <translation>3D view:</translation>
    </message>
    <message>
        <source>Würfel sichtbar</source>
        <translation>Show cube</translation>
    </message>
    <message>
        <source>Mess- punkte und Tabelle löschen</source>
        <translation>Clear points and table</translation>
    </message>
    <message>
        <source>Kurvenanpassung</source>
        <translation>Curve Fit</translation>
    </message>
    <message>
        <source>3D-Darstellung der Galaxie</source>
        <translation>3D view of the galaxy</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten ermitteln</source>
        <translation>Measure rotation speeds</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>Infobox schließen</source>
        <translation>Close Info Box</translation>
    </message>
</context>
<context>
    <name>Form1Steps</name>
    <message>
        <source>Galaxie neu berechnen</source>
        <translation>Recalculate Galaxy</translation>
    </message>
    <message>
        <source>3D-Darstellung</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Measuring Mode</translation>
    </message>
    <message>
        <source>Tabelle löschen</source>
        <translation>Clear Table</translation>
    </message>
    <message>
        <source>Weiter messen</source>
        <translation>Continue Measuring</translation>
    </message>
    <message>
        <source>Messung %1</source>
        <translation>Measurement %1</translation>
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
    <name>MainWindowText</name>
    <message>
        <source>Programmfenster</source>
        <translation>Program window</translation>
    </message>
    <message>
        <source>Enthält alle Bedienelemente des Programms; ist das Fenster kleiner, lässt es sich rollen.</source>
        <translation>Holds all the controls of the program; when the window is smaller, it can be scrolled.</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>MeasuringHelp</name>
    <message>
        <source>&lt;h3&gt;Wie das Programm misst&lt;/h3&gt;&lt;p&gt;Ein Klick in die Scheibe setzt eine Sonde von 1 kg in die Mittelebene. Das Programm addiert die Anziehung G·m/d² jedes Modellsterns, der &lt;b&gt;weiter als 0,444 kpc&lt;/b&gt; von der Sonde entfernt ist, als Vektor; der Teil dieser Summe, der zum Zentrum zeigt, ist die Kraft g in der Tabelle („GravKraft“). Daraus folgt die Geschwindigkeit einer Kreisbahn, v = √(R·g).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Warum die nahen Sterne fehlen.&lt;/b&gt; Die Modellsterne sitzen auf einem Gitter mit Zellen von 1/9 kpc, jeder ist 1,5 Millionen Sonnen schwer. Ein einzelner Stern dicht neben der Sonde zöge mit 1/d² so stark, dass die Messung davon abhinge, wohin genau man klickt, und nicht von der Verteilung der Masse. Deshalb bleiben die Sterne bis 0,444 kpc (knapp vier Zellen) weg.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Die Dichtekorrektur K.&lt;/b&gt; Das grobe Gitter hat nahe der Mittelebene weniger Masse als die glatte Scheibe, die es nachbildet. Die Summe wird deshalb mit&lt;/p&gt;&lt;p style=&quot;margin-left:2em&quot;&gt;K = 1 + 0,35 · Σ0 · (1,16 / 1,37) · e&lt;sup&gt;−R/a&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;multipliziert (Σ0 in kg/m², R und a in kpc). K ist im Zentrum am größten und geht nach außen gegen 1: Bei den Startwerten (Σ0 = 1,30 kg/m², a = 3,30 kpc) ist K bei 0,9 kpc etwa 1,29, die Geschwindigkeit also √K ≈ 1,14-mal so groß wie ohne Korrektur.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Was beides ausmacht.&lt;/b&gt; Gegen die einfache Newton-Summe über alle Sterne ohne Korrektur, auf der Startscheibe (Startzahl 2026) gemittelt über 48 Sonden je Radius, misst das Programm um 11 % schnellere Geschwindigkeiten bei 0,9 kpc, um 4 % bei 2,8 kpc, um gut 2 % bei 4,5 und 6,7 kpc und weniger als 1 % ab 8,9 kpc. Die Werte im Diagramm „Beschleunigungen“ des Vergleichs sind diese Kräfte der Tabelle: Das g_bar des Modells ist die Kraft nach dieser Regel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zwei Sonnenmassen.&lt;/b&gt; Die „Gesamtmasse“ des Hauptfensters zählt Sonnen von 2·10&lt;sup&gt;30&lt;/sup&gt; kg, 1,5 Millionen je Stern. Das Diagramm „Masse innerhalb R“ und die Halos rechnen mit der Sonnenmasse der IAU, 1,98841·10&lt;sup&gt;30&lt;/sup&gt; kg; ein Stern sind dort 1,509 Millionen Sonnenmassen, die Masse also 0,58 % größer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How the program measures&lt;/h3&gt;&lt;p&gt;A click on the disc puts a probe of 1 kg into the mid-plane. The program adds up the pull G·m/d² of every model star that is &lt;b&gt;more than 0.444 kpc&lt;/b&gt; from the probe, as a vector; the part of this sum that points towards the centre is the force g in the table (“GravKraft”). From it follows the speed of a circular orbit, v = √(R·g).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Why the nearby stars are left out.&lt;/b&gt; The model stars sit on a grid with cells of 1/9 kpc, and each weighs 1.5 million suns. A single star right next to the probe would pull so strongly, with 1/d², that the measurement would depend on exactly where you click, not on how the mass is distributed. So the stars up to 0.444 kpc (almost four cells) are left out.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The density correction K.&lt;/b&gt; Near the mid-plane the coarse grid has less mass than the smooth disc it copies. So the sum is multiplied by&lt;/p&gt;&lt;p style=&quot;margin-left:2em&quot;&gt;K = 1 + 0.35 · Σ0 · (1.16 / 1.37) · e&lt;sup&gt;−R/a&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;(Σ0 in kg/m², R and a in kpc). K is largest at the centre and goes towards 1 further out: at the starting values (Σ0 = 1.30 kg/m², a = 3.30 kpc), K at 0.9 kpc is about 1.29, so the speed is √K ≈ 1.14 times as large as without the correction.&lt;/p&gt;&lt;p&gt;&lt;b&gt;What both make up.&lt;/b&gt; Compared with the simple Newtonian sum over all stars without correction, on the starting disc (seed 2026) averaged over 48 probes per radius, the program measures speeds 11 % faster at 0.9 kpc, 4 % at 2.8 kpc, a good 2 % at 4.5 and 6.7 kpc and less than 1 % from 8.9 kpc on. The values in the comparison&apos;s chart “Accelerations” are these forces of the table: the model&apos;s g_bar is the force by this rule.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Two solar masses.&lt;/b&gt; The “Total mass” of the main window counts suns of 2·10&lt;sup&gt;30&lt;/sup&gt; kg, 1.5 million per star. The chart “Mass within R” and the halos work with the IAU&apos;s solar mass, 1.98841·10&lt;sup&gt;30&lt;/sup&gt; kg; there one star is 1.509 million solar masses, so the mass is 0.58 % larger.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wie das Programm misst</source>
        <translation>How the Program Measures</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der visuelle Stil „Aqua Light Slate“ konnte nicht geladen werden. Das Programm verwendet die Standarddarstellung.</source>
        <translation>The visual style “Aqua Light Slate” could not be loaded. The program uses the standard look.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 Ohne diese Sicherung ginge bei einem Absturz alles verloren, was nicht gespeichert ist: Speichern Sie die Sitzung selbst.</source>
        <translation>%1 Without this backup, a crash would lose everything that is not saved: save the session yourself.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie der Stunde für den Fall eines Absturzes kann nicht geschrieben werden: %1 Speichern Sie die Sitzung selbst, um nichts zu verlieren.</source>
        <translation>The backup copy of the lesson in case of a crash cannot be written: %1 Save the session yourself so as not to lose anything.</translation>
    </message>
</context>
<context>
    <name>UserDialogsText</name>
    <message>
        <source>Die Änderungen sind noch nicht gespeichert. Sollen sie gespeichert werden?</source>
        <translation>The changes are not saved yet. Do you want to save them?</translation>
    </message>
    <message>
        <source>Die Änderungen an %1 sind noch nicht gespeichert. Sollen sie gespeichert werden?</source>
        <translation>The changes to %1 are not saved yet. Do you want to save them?</translation>
    </message>
    <message>
        <source>1 Messung ist noch in keiner Datei gespeichert und ginge verloren.</source>
        <translation>1 measurement is not saved in any file yet and would be lost.</translation>
    </message>
    <message>
        <source>%1 Messungen sind noch in keiner Datei gespeichert und gingen verloren.</source>
        <translation>%1 measurements are not saved in any file yet and would be lost.</translation>
    </message>
    <message>
        <source>Soll sie gespeichert werden?</source>
        <translation>Do you want to save it?</translation>
    </message>
    <message>
        <source>Sollen sie gespeichert werden?</source>
        <translation>Do you want to save them?</translation>
    </message>
    <message>
        <source>Soll sie in %1 gespeichert werden?</source>
        <translation>Do you want to save it in %1?</translation>
    </message>
    <message>
        <source>Sollen sie in %1 gespeichert werden?</source>
        <translation>Do you want to save them in %1?</translation>
    </message>
    <message>
        <source>In %1 steht %2 Messung</source>
        <translation>%1 holds %2 measurement</translation>
    </message>
    <message>
        <source>In %1 stehen %2 Messungen</source>
        <translation>%1 holds %2 measurements</translation>
    </message>
    <message>
        <source>gespeichert würde keine.</source>
        <translation>none would be saved.</translation>
    </message>
    <message>
        <source>gespeichert würde die 1 jetzige.</source>
        <translation>the 1 there is now would be saved.</translation>
    </message>
    <message>
        <source>gespeichert würden die %1 jetzigen.</source>
        <translation>the %1 there are now would be saved.</translation>
    </message>
    <message>
        <source>Messungen ersetzen?</source>
        <translation>Replace Measurements?</translation>
    </message>
    <message>
        <source>„Speichern unter …“ lässt die Datei, wie sie ist, und speichert die Stunde in einer neuen.</source>
        <translation>“Save As…” leaves the file as it is and saves the lesson in a new one.</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save Changes?</translation>
    </message>
    <message>
        <source>1 Messung</source>
        <translation>1 measurement</translation>
    </message>
    <message>
        <source>%1 Messungen</source>
        <translation>%1 measurements</translation>
    </message>
    <message>
        <source>Wiederherstellen?</source>
        <translation>Recover?</translation>
    </message>
    <message>
        <source>Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?</source>
        <translation>The last lesson was not saved. Recover it?</translation>
    </message>
    <message>
        <source>%1 Stunden wurden nicht gespeichert. Welche soll wiederhergestellt werden?</source>
        <translation>%1 lessons were not saved. Which one do you want to recover?</translation>
    </message>
    <message>
        <source>%1 – %2 in keiner Datei</source>
        <translation>%1 – %2 in no file</translation>
    </message>
    <message>
        <source>Nicht gespeicherte Stunden</source>
        <translation>Unsaved lessons</translation>
    </message>
    <message>
        <source>Sie endete am %1; %2 ist in keiner Datei.</source>
        <translation>It ended on %1; %2 is in no file.</translation>
    </message>
    <message>
        <source>Sie endete am %1; %2 sind in keiner Datei.</source>
        <translation>It ended on %1; %2 are in no file.</translation>
    </message>
    <message>
        <source>Die übrigen für den nächsten Start aufheben</source>
        <translation>Keep the others for the next start</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>Alle &amp;verwerfen</source>
        <translation>&amp;Discard All</translation>
    </message>
    <message>
        <source>&amp;Später</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Startwert der Galaxie (0 bis %1).
Der gleiche Startwert ergibt bei gleicher Anfangsdichte und Skalenlänge auf jedem Rechner dieselbe Galaxie.</source>
        <translation>Seed of the galaxy (0 to %1).
With the same central density and scale length, the same seed gives the same galaxy on every computer.</translation>
    </message>
    <message>
        <source>Galaxie-Rotation</source>
        <translation>Galaxy Rotation</translation>
    </message>
</context>
<context>
    <name>WindowKeeperText</name>
    <message>
        <source>Die Einstellungen %1 lassen sich nicht schreiben.</source>
        <translation>The settings %1 cannot be written.</translation>
    </message>
    <message>
        <source>Die gewählte Sprache lässt sich nicht für den nächsten Start behalten. %1</source>
        <translation>The language chosen cannot be kept for the next start. %1</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start des Programms.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>Die gewählte Vergrößerung gilt nur, bis das Programm endet. %1</source>
        <translation>The zoom chosen applies only until the program ends. %1</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Die neue Vergrößerung gilt ab dem nächsten Programmstart.</source>
        <translation>The new zoom applies from the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>ZoomText</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
</TS>
