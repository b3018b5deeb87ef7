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
        <translation>the README.txt beside the program</translation>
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
        <translation>Mass &amp;within R</translation>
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
        <source>Galaxie-Sitzung</source>
        <translation>Galaxy-session</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Open Session</translation>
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
        <source>Diagramm speichern</source>
        <translation>Save Chart</translation>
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
        <translation>Lab &amp;Report as PDF…</translation>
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
    <name>MeasuringHelp</name>
    <message>
        <source>&lt;h3&gt;Wie das Programm misst&lt;/h3&gt;&lt;p&gt;Ein Klick in die Scheibe setzt eine Sonde von 1 kg in die Mittelebene. Das Programm addiert die Anziehung G·m/d² jedes Modellsterns, der &lt;b&gt;weiter als 0,444 kpc&lt;/b&gt; von der Sonde entfernt ist, als Vektor; der Teil dieser Summe, der zum Zentrum zeigt, ist die Kraft g in der Tabelle („GravKraft“). Daraus folgt die Geschwindigkeit einer Kreisbahn, v = √(R·g).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Warum die nahen Sterne fehlen.&lt;/b&gt; Die Modellsterne sitzen auf einem Gitter mit Zellen von 1/9 kpc, jeder ist 1,5 Millionen Sonnen schwer. Ein einzelner Stern dicht neben der Sonde zöge mit 1/d² so stark, dass die Messung davon abhinge, wohin genau man klickt, und nicht von der Verteilung der Masse. Deshalb bleiben die Sterne bis 0,444 kpc (knapp vier Zellen) weg.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Die Dichtekorrektur K.&lt;/b&gt; Das grobe Gitter hat nahe der Mittelebene weniger Masse als die glatte Scheibe, die es nachbildet. Die Summe wird deshalb mit&lt;/p&gt;&lt;p style=&quot;margin-left:2em&quot;&gt;K = 1 + 0,35 · Σ0 · (1,16 / 1,37) · e&lt;sup&gt;−R/a&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;multipliziert (Σ0 in kg/m², R und a in kpc). K ist im Zentrum am größten und geht nach außen gegen 1: Bei den Startwerten (Σ0 = 1,30 kg/m², a = 3,30 kpc) ist K bei 0,9 kpc etwa 1,29, die Geschwindigkeit also √K ≈ 1,14-mal so groß wie ohne Korrektur.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Was beides ausmacht.&lt;/b&gt; Gegen die einfache Newton-Summe über alle Sterne ohne Korrektur, auf der Startscheibe (Startzahl 2026) gemittelt über 48 Sonden je Radius, misst das Programm um 11 % schnellere Geschwindigkeiten bei 0,9 kpc, um 4 % bei 2,8 kpc, um gut 2 % bei 4,5 und 6,7 kpc und weniger als 1 % ab 8,9 kpc. Die Werte im Diagramm „Beschleunigungen“ des Vergleichs sind diese Kräfte der Tabelle: Das g_bar des Modells ist die Kraft nach dieser Regel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zwei Sonnenmassen.&lt;/b&gt; Die „Gesamtmasse“ des Hauptfensters zählt Sonnen von 2·10&lt;sup&gt;30&lt;/sup&gt; kg, 1,5 Millionen je Stern. Das Diagramm „Masse innerhalb R“ und die Halos rechnen mit der Sonnenmasse der IAU, 1,98841·10&lt;sup&gt;30&lt;/sup&gt; kg; ein Stern sind dort 1,509 Millionen Sonnenmassen, die Masse also 0,58 % größer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How the program measures&lt;/h3&gt;&lt;p&gt;A click on the disc puts a probe of 1 kg into the mid-plane. The program adds up the pull G·m/d² of every model star that is &lt;b&gt;more than 0.444 kpc&lt;/b&gt; from the probe, as a vector; the part of this sum that points towards the centre is the force g in the table (“Grav. force”). From it follows the speed of a circular orbit, v = √(R·g).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Why the nearby stars are left out.&lt;/b&gt; The model stars sit on a grid with cells of 1/9 kpc, and each weighs 1.5 million suns. A single star right next to the probe would pull so strongly, with 1/d², that the measurement would depend on exactly where you click, not on how the mass is distributed. So the stars up to 0.444 kpc (almost four cells) are left out.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The density correction K.&lt;/b&gt; Near the mid-plane the coarse grid has less mass than the smooth disc it copies. So the sum is multiplied by&lt;/p&gt;&lt;p style=&quot;margin-left:2em&quot;&gt;K = 1 + 0.35 · Σ0 · (1.16 / 1.37) · e&lt;sup&gt;−R/a&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;(Σ0 in kg/m², R and a in kpc). K is largest at the centre and goes towards 1 further out: at the starting values (Σ0 = 1.30 kg/m², a = 3.30 kpc), K at 0.9 kpc is about 1.29, so the speed is √K ≈ 1.14 times as large as without the correction.&lt;/p&gt;&lt;p&gt;&lt;b&gt;What both make up.&lt;/b&gt; Compared with the simple Newtonian sum over all stars without correction, on the starting disc (seed 2026) averaged over 48 probes per radius, the program measures speeds 11 % faster at 0.9 kpc, 4 % at 2.8 kpc, a good 2 % at 4.5 and 6.7 kpc and less than 1 % from 8.9 kpc on. The values in the comparison&apos;s chart “Accelerations” are these forces of the table: the model&apos;s g_bar is the force by this rule.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Two solar masses.&lt;/b&gt; The “Total mass” of the main window counts suns of 2·10&lt;sup&gt;30&lt;/sup&gt; kg, 1.5 million per star. The chart “Mass within R” and the halos work with the IAU&apos;s solar mass, 1.98841·10&lt;sup&gt;30&lt;/sup&gt; kg; there one star is 1.509 million solar masses, so the mass is 0.58 % larger.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wie das Programm misst</source>
        <translation>How the Program Measures</translation>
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
    <name>PageFooter</name>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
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
    <name>QuotedTextMarks</name>
    <message>
        <source>„%1“</source>
        <extracomment>The quotation marks around a value from outside (a file&apos;s name, a typed text) in messages.</extracomment>
        <translation>“%1”</translation>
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
    <message>
        <source>jede Zahl außer NaN</source>
        <translation>any number but NaN</translation>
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
    <message>
        <source>die Beschleunigung (m/s²)</source>
        <translation>the acceleration (m/s²)</translation>
    </message>
    <message>
        <source>die Zahl der Sterne</source>
        <translation>the number of stars</translation>
    </message>
    <message>
        <source>den Radius (m)</source>
        <translation>the radius (m)</translation>
    </message>
    <message>
        <source>den größten Wert der Achse</source>
        <translation>the largest value of the axis</translation>
    </message>
    <message>
        <source>die Position des Reglers für Υ</source>
        <translation>the position of the slider for Υ</translation>
    </message>
    <message>
        <source>das Masse-Leuchtkraft-Verhältnis Υ</source>
        <translation>the mass-to-light ratio Υ</translation>
    </message>
    <message>
        <source>die Flächendichte Σ0 (kg/m²)</source>
        <translation>the surface density Σ0 (kg/m²)</translation>
    </message>
    <message>
        <source>die Skalenlänge a (m)</source>
        <translation>the scale length a (m)</translation>
    </message>
    <message>
        <source>die Position des Dichtereglers der Kurve</source>
        <translation>the position of the curve&apos;s density slider</translation>
    </message>
    <message>
        <source>die Position des Skalenlängenreglers der Kurve</source>
        <translation>the position of the curve&apos;s scale length slider</translation>
    </message>
    <message>
        <source>die Geschwindigkeit (m/s)</source>
        <translation>the speed (m/s)</translation>
    </message>
    <message>
        <source>die Dichte ρ0 des Halos (M☉/pc³)</source>
        <translation>the halo&apos;s density ρ0 (M☉/pc³)</translation>
    </message>
    <message>
        <source>den Kernradius rc des Halos (kpc)</source>
        <translation>the halo&apos;s core radius rc (kpc)</translation>
    </message>
    <message>
        <source>das Masse-Leuchtkraft-Verhältnis der Scheibe</source>
        <translation>the disc&apos;s mass-to-light ratio</translation>
    </message>
    <message>
        <source>das Masse-Leuchtkraft-Verhältnis des Bulges</source>
        <translation>the bulge&apos;s mass-to-light ratio</translation>
    </message>
    <message>
        <source>die Zahl der angepassten Parameter</source>
        <translation>the number of fitted parameters</translation>
    </message>
    <message>
        <source>die Dichte ρ0 des Halos (kg/m³)</source>
        <translation>the halo&apos;s density ρ0 (kg/m³)</translation>
    </message>
    <message>
        <source>den Kernradius rc des Halos (m)</source>
        <translation>the halo&apos;s core radius rc (m)</translation>
    </message>
    <message>
        <source>die Position des Dichtereglers des Halos</source>
        <translation>the position of the halo&apos;s density slider</translation>
    </message>
    <message>
        <source>die Position des Kernradiusreglers des Halos</source>
        <translation>the position of the halo&apos;s core radius slider</translation>
    </message>
    <message>
        <source>die Position des Reglers</source>
        <translation>the position of the slider</translation>
    </message>
    <message>
        <source>den Wert des Reglers</source>
        <translation>the value of the slider</translation>
    </message>
    <message>
        <source>die Beschleunigung durch die sichtbare Masse (m/s²)</source>
        <translation>the acceleration by the visible mass (m/s²)</translation>
    </message>
</context>
<context>
    <name>ViewAxes</name>
    <message>
        <source>Kiloparsec</source>
        <translation>kiloparsec</translation>
    </message>
</context>
<context>
    <name>ViewGeometry</name>
    <message>
        <source>ein vorhandener Puffer</source>
        <translation>an existing buffer</translation>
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
        <translation>Task 1: Open the “Curve Fit” and set the two sliders so that the black curve runs through the red dots as well as possible. Read off Σ0 and a.</translation>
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
        <translation>Task 3: Switch the halo on and let it be fitted (“Fit Halo”).</translation>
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
<context>
    <name>ZoomText</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
</TS>
