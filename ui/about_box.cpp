// "Über Galaxie-Rotation": the version, the licence and where its text is, and the sources of
// the physics and the data.

#include "ui/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/command_line.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct AboutBox {
    // Gives the struct a static tr() with the context "AboutBox". MainWindow inherits a tr() of
    // its own, so a call without the prefix AboutBox:: would look the text up in another context
    // and miss its translation.
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

} // namespace

// Works in two stages: first the sentence on the licence texts, chosen by which files exist at
// this call, then the whole box, which takes the version and that sentence.
void MainWindow::ShowAbout()
{
    // Where the licence texts are: installed, the copyright file beside the program's share
    // folder (/usr/share/doc/galaxy-rotation on Debian) and Debian's copy of the GPL; built from
    // the sources, their LICENSE file. The paths are the file system's, shown as plain text.
    const auto plain = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString copyright =
        QDir::cleanPath(QCoreApplication::applicationDirPath()
                        + QStringLiteral("/../share/doc/galaxy-rotation/copyright"));
    const QString debianGpl = QStringLiteral("/usr/share/common-licenses/GPL-3");
    QString licenceTexts;
    // This one file decides between installed and built from the sources; the GPL copy is looked
    // for only once it is found.
    if (QFileInfo::exists(copyright)) {
        // Each path goes into its own sentence before the two are joined, so a "%1" inside the
        // first path is not filled by the second arg().
        licenceTexts = AboutBox::tr("Urheberrecht und Lizenzen: %1.").arg(plain(copyright));
        licenceTexts += QFileInfo::exists(debianGpl)
                            ? AboutBox::tr("<br>Der Text der GPL: %1.").arg(plain(debianGpl))
                            : AboutBox::tr("<br>Der Text der GPL: "
                                             "https://www.gnu.org/licenses/gpl-3.0.html.");
    } else {
        licenceTexts = AboutBox::tr("Den Text der Lizenz enthält die Datei LICENSE bei den "
                                      "Quelltexten des Programms.");
    }
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign in a path is not taken
    // for a placeholder. licenceTexts goes in unescaped because it carries its own <br>; its paths
    // were escaped above. The physical figures are typed into the text, so a changed constant has
    // to be changed here too, and a changed German text needs its translation renewed, as it is
    // the key of the lookup.
    QMessageBox::about(
        this, AboutBox::tr("Über Galaxie-Rotation"),
        AboutBox::tr(
            "<h3>Galaxie-Rotation %1</h3>"
            "<p>Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Dunkle Materie: "
            "ein Unterrichtsprogramm.</p>"
            "<p>Copyright © 2026 die Autoren von galaxy-rotation.</p>"
            "<p>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). "
            "Das Programm nutzt Qt (LGPL-3.0) und ALGLIB (GPL-2.0-or-later).<br>"
            "Für das Programm besteht keinerlei Gewährleistung, soweit das Gesetz es "
            "zulässt.<br>"
            "%2</p>"
            "<p><b>Physikalische Grundlagen</b><br>"
            "Gravitationsgesetz nach Newton, summiert über die Modellsterne weiter als 0,444 kpc "
            "von der Sonde und mit der Dichtekorrektur K gewichtet (Hilfe → „Wie das Programm "
            "misst“).<br>"
            "Rotationskurve der exponentiellen Scheibe: K. C. Freeman, "
            "<i>The Astrophysical Journal</i> 160 (1970) 811; J. Binney, S. Tremaine, "
            "<i>Galactic Dynamics</i>, 2. Aufl. (2008), Gl. 2.165.<br>"
            "Gravitationskonstante G = 6,674·10<sup>−11</sup> m³/(kg·s²) (CODATA 2018); "
            "1 kpc = 3,08577·10<sup>19</sup> m, der feste Wert des Programms, 0,003 % über dem "
            "der IAU 2015 (1 pc = 3,0856776·10<sup>16</sup> m).<br>"
            "Halo: pseudo-isotherme Kugel (K. G. Begeman, A. H. Broeils, R. H. Sanders, "
            "<i>MNRAS</i> 249 (1991) 523); Sonnenmasse nach IAU 2015 und CODATA 2018, "
            "1,98841·10<sup>30</sup> kg. Ein Modellstern von 3·10<sup>36</sup> kg sind damit "
            "1,509 Millionen Sonnenmassen; die „Gesamtmasse“ des Hauptfensters zählt runde "
            "Sonnen von 2·10<sup>30</sup> kg (1,5 Millionen je Stern) und liegt daher 0,58 % "
            "unter der Masse im Diagramm „Masse innerhalb R“.</p>"
            "<p><b>Beobachtete Rotationskurven</b><br>"
            "Rotationskurven und Massenmodelle der 175 Galaxien der SPARC-Datenbank: F. Lelli, "
            "S. S. McGaugh, J. M. Schombert, <i>The Astronomical Journal</i> 152 (2016) 157; "
            "Lizenz CC BY 4.0. Masse-Leuchtkraft-Verhältnisse nach S. S. McGaugh, F. Lelli, "
            "J. M. Schombert, <i>Physical Review Letters</i> 117 (2016) 201101, ebenso die "
            "Beschleunigungsrelation.</p>")
            .arg(plain(ProgramVersion()), licenceTexts));
}

} // namespace galaxy
