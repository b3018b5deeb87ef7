#include "ui/accessible_names.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "ui/form1.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct AccessibleNames {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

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
        {f.PaintBox1, AccessibleNames::tr("Ansicht der Galaxie"),
         AccessibleNames::tr("Zeigt die Modellgalaxie entweder räumlich (3D-Darstellung) oder von oben "
                        "(Rotationsgeschwindigkeiten ermitteln); in der Ansicht von oben misst ein "
                        "Mausklick die Rotationsgeschwindigkeit an der angeklickten Stelle, mit "
                        "der Tastatur die Eingabe- oder Leertaste am Messkreuz, das die "
                        "Pfeiltasten verschieben.")},
        {f.ScrollBar1, AccessibleNames::tr("Drehung um die waagrechte Achse (Grad)"),
         AccessibleNames::tr("Kippt die 3D-Darstellung der Galaxie nach vorn oder hinten; 0 Grad ist "
                        "die Ausgangslage.")},
        {f.ScrollBar2, AccessibleNames::tr("Drehung um die senkrechte Achse (Grad)"),
         AccessibleNames::tr("Dreht die 3D-Darstellung der Galaxie nach links oder rechts; 0 Grad ist "
                        "die Ausgangslage.")},
        {f.Button3, AccessibleNames::tr("Drehung zurücksetzen"),
         AccessibleNames::tr("Stellt beide Drehregler der 3D-Darstellung auf 0 Grad zurück.")},
        {f.Memo1, AccessibleNames::tr("Hinweis zum Messen"),
         AccessibleNames::tr("Erklärt, wie ein Klick auf die Galaxie die Rotationsgeschwindigkeit an "
                        "dieser Stelle ermittelt.")},

        // The density panel.
        {f.Panel5, AccessibleNames::tr("Dichteverteilung der Materie"), QString()},
        {f.Image2, AccessibleNames::tr("Flächen-Dichtefunktion"),
         AccessibleNames::tr("Σ(r) = Σ0 · e^(−r/a): Die Flächendichte nimmt vom Zentrum nach außen "
                        "exponentiell ab, von der Anfangsdichte Σ0 im Zentrum, mit der "
                        "Skalenlänge a.")},
        {f.Button4, AccessibleNames::tr("Info zur Dichtefunktion"),
         AccessibleNames::tr("Öffnet eine Erklärung der Dichtefunktion und ihrer Größen.")},
        {f.Panel10, AccessibleNames::tr("Info zur Dichtefunktion"), QString()},
        {f.Image3, AccessibleNames::tr("Erklärung der Dichtefunktion"),
         AccessibleNames::tr("Die Materie der Galaxienscheibe ist nach Σ(r) = Σ0 · e^(−r/a_r) · "
                        "e^(−|z|/a_z) verteilt. Σ ist die Flächendichte der Masse, r der Abstand "
                        "vom Galaxienzentrum, z die Höhe über der Mittelebene der Scheibe, a_r die "
                        "Skalenlänge längs der Scheibe und a_z die Skalenlänge quer zur Scheibe, "
                        "fest eingestellt auf 250 Parsec.")},
        {f.Button5, AccessibleNames::tr("Info zur Dichtefunktion schließen"), QString()},
        {f.ScrollBar3, AccessibleNames::tr("Anfangsdichte Σ0 der Modellgalaxie (kg/m²)"),
         AccessibleNames::tr("Die Flächendichte der Materie im Zentrum der Galaxie, die „Galaxie neu "
                        "berechnen“ verwendet.")},
        {f.ScrollBar4, AccessibleNames::tr("Skalenlänge a der Modellgalaxie (kpc)"),
         AccessibleNames::tr("Der Abstand vom Zentrum, bei dem die Dichte auf 1/e der Anfangsdichte "
                        "gesunken ist; „Galaxie neu berechnen“ verwendet ihn.")},
        {f.Edit4, AccessibleNames::tr("Anfangsdichte Σ0 der Modellgalaxie in kg/m²"),
         AccessibleNames::tr("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Edit3, AccessibleNames::tr("Skalenlänge a der Modellgalaxie in kpc"),
         AccessibleNames::tr("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Button1, AccessibleNames::tr("Galaxie neu berechnen"),
         AccessibleNames::tr("Verteilt die Modellsterne neu nach der eingestellten Anfangsdichte und "
                        "Skalenlänge und löscht alle Messungen.")},
        {f.Panel3, AccessibleNames::tr("Dichteverlauf"), QString()},
        {f.x, AccessibleNames::tr("Diagramm der Dichteverteilung"),
         AccessibleNames::tr("Achsen: Dichte der Materie über dem Abstand vom Zentrum.")},
        {f.PaintBox2, AccessibleNames::tr("Verlauf der Dichte"),
         AccessibleNames::tr("Die Kurve der Dichte über dem Abstand vom Zentrum für die eingestellten "
                        "Werte.")},
        {f.Edit1, AccessibleNames::tr("Anzahl der Modellsterne"), QString()},
        {f.Edit6, AccessibleNames::tr("Gesamtmasse in Milliarden Sonnenmassen"), QString()},

        // The mode, the cube, info and end.
        {f.Panel7, AccessibleNames::tr("3D-Darstellung"), QString()},
        {f.CheckBox2, AccessibleNames::tr("Würfel sichtbar"),
         AccessibleNames::tr("Zeigt in der 3D-Darstellung einen Würfel, an dem sich die Drehung der "
                        "Galaxie ablesen lässt.")},
        {f.Panel8, AccessibleNames::tr("Darstellungsart"), QString()},
        {f.RadioButton1, AccessibleNames::tr("3D-Darstellung der Galaxie"),
         AccessibleNames::tr("Zeigt die Modellgalaxie räumlich; die beiden Drehregler drehen sie.")},
        {f.RadioButton2, AccessibleNames::tr("Rotationsgeschwindigkeiten ermitteln"),
         AccessibleNames::tr("Zeigt die Galaxie von oben; jeder Klick auf die Ansicht misst die "
                        "Rotationsgeschwindigkeit an dieser Stelle.")},
        {f.Panel9, AccessibleNames::tr("Info und Programmende"), QString()},
        {f.Button6, AccessibleNames::tr("Info zum Programm"),
         AccessibleNames::tr("Öffnet die Infobox mit der Einführung in das Programm.")},
        {f.Button2, AccessibleNames::tr("Programm beenden"), QString()},

        // The measurements.
        {f.Panel1, AccessibleNames::tr("Messwerte"), QString()},
        {f.StringGrid1, AccessibleNames::tr("Tabelle der Messwerte"),
         AccessibleNames::tr("Eine Zeile je Messpunkt: Abstand vom Zentrum in kpc, Gravitationskraft "
                        "auf die Probemasse in Newton und Rotationsgeschwindigkeit in km/s.")},
        {f.Button7, AccessibleNames::tr("Messpunkte und Tabelle löschen"), QString()},
        {f.Panel6, AccessibleNames::tr("Rotationskurve"), QString()},
        {f.Image4, AccessibleNames::tr("Diagramm der Rotationsgeschwindigkeit"),
         AccessibleNames::tr("Achsen: Rotationsgeschwindigkeit über der Entfernung vom Zentrum.")},
        {f.PaintBox4, AccessibleNames::tr("Messpunkte der Rotationsgeschwindigkeit"),
         AccessibleNames::tr("Jede Messung setzt hier einen Punkt: die Rotationsgeschwindigkeit über "
                        "dem Abstand vom Zentrum. Die Werte stehen auch in der Tabelle der "
                        "Messwerte.")},
        {f.Button8, AccessibleNames::tr("Kurvenanpassung"),
         AccessibleNames::tr("Öffnet ein Diagramm mit den Messpunkten, in dem sich eine theoretische "
                        "Rotationskurve an die Messwerte anpassen lässt.")},

        // The fitting panel.
        {f.Panel4, AccessibleNames::tr("Kurvenanpassung"), QString()},
        {f.Image5, AccessibleNames::tr("Diagramm der Kurvenanpassung"),
         AccessibleNames::tr("Rotationsgeschwindigkeit in km/s über dem Abstand in kpc, mit den "
                        "Messpunkten als rote Punkte.")},
        {f.PaintBox5, AccessibleNames::tr("Theoretische Rotationskurve"),
         AccessibleNames::tr("Die Rotationskurve einer Scheibe mit der eingestellten Anfangsdichte und "
                        "Skalenlänge, über die Messpunkte gelegt.")},
        {f.ScrollBar6, AccessibleNames::tr("Anfangsdichte Σ0 der theoretischen Kurve (kg/m²)"),
         AccessibleNames::tr("Verschiebt die theoretische Kurve, bis sie zu den Messpunkten passt.")},
        {f.ScrollBar5, AccessibleNames::tr("Skalenlänge a der theoretischen Kurve (kpc)"),
         AccessibleNames::tr("Verschiebt die theoretische Kurve, bis sie zu den Messpunkten passt.")},
        {f.Edit7, AccessibleNames::tr("Anfangsdichte Σ0 der theoretischen Kurve in kg/m²"),
         AccessibleNames::tr("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Edit5, AccessibleNames::tr("Skalenlänge a der theoretischen Kurve in kpc"),
         AccessibleNames::tr("Der mit dem Schieberegler eingestellte Wert.")},
        {f.Button10, AccessibleNames::tr("Diagramm in die Zwischenablage kopieren"),
         AccessibleNames::tr("Kopiert das Diagramm mit Messpunkten und theoretischer Kurve als Bild.")},

        // The main info box.
        {f.Panel2, AccessibleNames::tr("Infobox"), QString()},
        {f.Image1, AccessibleNames::tr("Einführung in das Programm"),
         AccessibleNames::tr(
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
        {f.Button9, AccessibleNames::tr("Infobox schließen"), QString()},
    };
    for (const Naming& n : namings) {
        n.widget->setAccessibleName(n.name);
        n.widget->setAccessibleDescription(n.description);
    }
}

} // namespace galaxy
