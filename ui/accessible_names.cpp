#include "ui/accessible_names.h"

#include <QString>
#include <QWidget>

#include "ui/form1.h"

namespace galaxy {

namespace {

struct Naming {
    QWidget* widget;
    QString name;
    QString description;  // empty where the name says it all
};

} // namespace

void NameForScreenReaders(TForm1& f)
{
    const Naming namings[] = {
        // The view and its controls.
        {f.PaintBox1, QStringLiteral("Ansicht der Galaxie"),
         QStringLiteral("Zeigt die Modellgalaxie entweder räumlich (3D-Darstellung) oder von oben "
                        "(Rotationsgeschwindigkeiten ermitteln); in der Ansicht von oben misst ein "
                        "Mausklick die Rotationsgeschwindigkeit an der angeklickten Stelle, mit "
                        "der Tastatur die Eingabe- oder Leertaste am Messkreuz, das die "
                        "Pfeiltasten verschieben.")},
        {f.ScrollBar1, QStringLiteral("Drehung um die waagrechte Achse (Grad)"),
         QStringLiteral("Kippt die 3D-Darstellung der Galaxie nach vorn oder hinten; 0 Grad ist "
                        "die Ausgangslage.")},
        {f.ScrollBar2, QStringLiteral("Drehung um die senkrechte Achse (Grad)"),
         QStringLiteral("Dreht die 3D-Darstellung der Galaxie nach links oder rechts; 0 Grad ist "
                        "die Ausgangslage.")},
        {f.Button3, QStringLiteral("Drehung zurücksetzen"),
         QStringLiteral("Stellt beide Drehregler der 3D-Darstellung auf 0 Grad zurück.")},
        {f.Memo1, QStringLiteral("Hinweis zum Messen"),
         QStringLiteral("Erklärt, wie ein Klick auf die Galaxie die Rotationsgeschwindigkeit an "
                        "dieser Stelle ermittelt.")},

        // The density panel.
        {f.Panel5, QStringLiteral("Dichteverteilung der Materie"), QString()},
        {f.Image2, QStringLiteral("Flächen-Dichtefunktion"),
         QStringLiteral("Σ(r) = Σ0 · e^(−r/a): Die Flächendichte nimmt vom Zentrum nach außen "
                        "exponentiell ab, von der Anfangsdichte Σ0 im Zentrum, mit der "
                        "Skalenlänge a.")},
        {f.Button4, QStringLiteral("Info zur Dichtefunktion"),
         QStringLiteral("Öffnet eine Erklärung der Dichtefunktion und ihrer Größen.")},
        {f.Panel10, QStringLiteral("Info zur Dichtefunktion"), QString()},
        {f.Image3, QStringLiteral("Erklärung der Dichtefunktion"),
         QStringLiteral("Die Materie der Galaxienscheibe ist nach Σ(r) = Σ0 · e^(−r/a_r) · "
                        "e^(−|z|/a_z) verteilt. Σ ist die Flächendichte der Masse, r der Abstand "
                        "vom Galaxienzentrum, z die Höhe über der Mittelebene der Scheibe, a_r die "
                        "Skalenlänge längs der Scheibe und a_z die Skalenlänge quer zur Scheibe, "
                        "fest eingestellt auf 250 Parsec.")},
        {f.Button5, QStringLiteral("Info zur Dichtefunktion schließen"), QString()},
        {f.ScrollBar3, QStringLiteral("Anfangsdichte Σ0 der Modellgalaxie (kg/m²)"),
         QStringLiteral("Die Flächendichte der Materie im Zentrum der Galaxie, die „Galaxie neu "
                        "berechnen“ verwendet.")},
        {f.ScrollBar4, QStringLiteral("Skalenlänge a der Modellgalaxie (kpc)"),
         QStringLiteral("Der Abstand vom Zentrum, bei dem die Dichte auf 1/e der Anfangsdichte "
                        "gesunken ist; „Galaxie neu berechnen“ verwendet ihn.")},
        {f.Edit4, QStringLiteral("Anfangsdichte Σ0 der Modellgalaxie in kg/m²"),
         QStringLiteral("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Edit3, QStringLiteral("Skalenlänge a der Modellgalaxie in kpc"),
         QStringLiteral("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Button1, QStringLiteral("Galaxie neu berechnen"),
         QStringLiteral("Verteilt die Modellsterne neu nach der eingestellten Anfangsdichte und "
                        "Skalenlänge und löscht alle Messungen.")},
        {f.Panel3, QStringLiteral("Dichteverlauf"), QString()},
        {f.x, QStringLiteral("Diagramm der Dichteverteilung"),
         QStringLiteral("Achsen: Dichte der Materie über dem Abstand vom Zentrum.")},
        {f.PaintBox2, QStringLiteral("Verlauf der Dichte"),
         QStringLiteral("Die Kurve der Dichte über dem Abstand vom Zentrum für die eingestellten "
                        "Werte.")},
        {f.Edit1, QStringLiteral("Anzahl der Modellsterne"), QString()},
        {f.Edit6, QStringLiteral("Gesamtmasse in Milliarden Sonnenmassen"), QString()},

        // The mode, the cube, info and end.
        {f.Panel7, QStringLiteral("3D-Darstellung"), QString()},
        {f.CheckBox2, QStringLiteral("Würfel sichtbar"),
         QStringLiteral("Zeigt in der 3D-Darstellung einen Würfel, an dem sich die Drehung der "
                        "Galaxie ablesen lässt.")},
        {f.Panel8, QStringLiteral("Darstellungsart"), QString()},
        {f.RadioButton1, QStringLiteral("3D-Darstellung der Galaxie"),
         QStringLiteral("Zeigt die Modellgalaxie räumlich; die beiden Drehregler drehen sie.")},
        {f.RadioButton2, QStringLiteral("Rotationsgeschwindigkeiten ermitteln"),
         QStringLiteral("Zeigt die Galaxie von oben; jeder Klick auf die Ansicht misst die "
                        "Rotationsgeschwindigkeit an dieser Stelle.")},
        {f.Panel9, QStringLiteral("Info und Programmende"), QString()},
        {f.Button6, QStringLiteral("Info zum Programm"),
         QStringLiteral("Öffnet die Infobox mit der Einführung in das Programm.")},
        {f.Button2, QStringLiteral("Programm beenden"), QString()},

        // The measurements.
        {f.Panel1, QStringLiteral("Messwerte"), QString()},
        {f.StringGrid1, QStringLiteral("Tabelle der Messwerte"),
         QStringLiteral("Eine Zeile je Messpunkt: Abstand vom Zentrum in kpc, Gravitationskraft "
                        "auf die Probemasse in Newton und Rotationsgeschwindigkeit in km/s.")},
        {f.Button7, QStringLiteral("Messpunkte und Tabelle löschen"), QString()},
        {f.Panel6, QStringLiteral("Rotationskurve"), QString()},
        {f.Image4, QStringLiteral("Diagramm der Rotationsgeschwindigkeit"),
         QStringLiteral("Achsen: Rotationsgeschwindigkeit über der Entfernung vom Zentrum.")},
        {f.PaintBox4, QStringLiteral("Messpunkte der Rotationsgeschwindigkeit"),
         QStringLiteral("Jede Messung setzt hier einen Punkt: die Rotationsgeschwindigkeit über "
                        "dem Abstand vom Zentrum. Die Werte stehen auch in der Tabelle der "
                        "Messwerte.")},
        {f.Button8, QStringLiteral("Kurvenanpassung"),
         QStringLiteral("Öffnet ein Diagramm mit den Messpunkten, in dem sich eine theoretische "
                        "Rotationskurve an die Messwerte anpassen lässt.")},

        // The fitting panel.
        {f.Panel4, QStringLiteral("Kurvenanpassung"), QString()},
        {f.Image5, QStringLiteral("Diagramm der Kurvenanpassung"),
         QStringLiteral("Rotationsgeschwindigkeit in km/s über dem Abstand in kpc, mit den "
                        "Messpunkten als rote Punkte.")},
        {f.PaintBox5, QStringLiteral("Theoretische Rotationskurve"),
         QStringLiteral("Die Rotationskurve einer Scheibe mit der eingestellten Anfangsdichte und "
                        "Skalenlänge, über die Messpunkte gelegt.")},
        {f.ScrollBar6, QStringLiteral("Anfangsdichte Σ0 der theoretischen Kurve (kg/m²)"),
         QStringLiteral("Verschiebt die theoretische Kurve, bis sie zu den Messpunkten passt.")},
        {f.ScrollBar5, QStringLiteral("Skalenlänge a der theoretischen Kurve (kpc)"),
         QStringLiteral("Verschiebt die theoretische Kurve, bis sie zu den Messpunkten passt.")},
        {f.Edit7, QStringLiteral("Anfangsdichte Σ0 der theoretischen Kurve in kg/m²"),
         QStringLiteral("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Edit5, QStringLiteral("Skalenlänge a der theoretischen Kurve in kpc"),
         QStringLiteral("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Button10, QStringLiteral("Diagramm in die Zwischenablage kopieren"),
         QStringLiteral("Kopiert das Diagramm mit Messpunkten und theoretischer Kurve als Bild.")},

        // The main info box.
        {f.Panel2, QStringLiteral("Infobox"), QString()},
        {f.Image1, QStringLiteral("Einführung in das Programm"),
         QStringLiteral(
             "Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Berücksichtigung Dunkler "
             "Materie. Das Programm berechnet ein Modell einer Galaxienscheibe, deren Dichte vom "
             "Zentrum nach außen exponentiell abnimmt; Anfangsdichte und Skalenlänge lassen sich "
             "einstellen. Einige tausend Modellsterne von je 1,5 Millionen Sonnenmassen werden "
             "als gelbe Punkte gezeigt. Ein Klick setzt eine Probemasse in die Galaxie; aus der "
             "Summe der Gravitationskräfte aller Modellsterne ergibt sich dort die "
             "Rotationsgeschwindigkeit, die als Messpunkt in Diagrammen erscheint. Durch die "
             "Messwerte lässt sich eine theoretische Kurve für eine Scheibe mit exponentieller "
             "Massenverteilung legen. Ohne Dunkle Materie fallen die Rotationskurven nach außen "
             "deutlich ab; gemessene Rotationskurven von Spiralgalaxien verlaufen dagegen nach "
             "außen konstant.")},
        {f.Button9, QStringLiteral("Infobox schließen"), QString()},
    };
    for (const Naming& n : namings) {
        n.widget->setAccessibleName(n.name);
        n.widget->setAccessibleDescription(n.description);
    }
}

} // namespace galaxy
