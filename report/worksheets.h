#pragma once
// The three worksheets for the class's own disc, each as a PDF for the class and a teacher's
// copy with the expected values (report/worksheet_answers.h) written into the same places:
//   1 Messen und Deuten: where to measure, a table to fill, axes to draw on, questions;
//   2 Anpassen: the disc curve fitted by hand and by the program, beside the model's values;
//   3 Dunkle Materie: NGC 3198 against its visible mass, the halo, the missing mass.

#include <vector>

#include <QByteArray>
#include <QString>

#include "report/worksheet_answers.h"

namespace galaxy {

struct WorksheetFile {
    QString fileName;  // "Arbeitsblatt-1-Messen-und-Deuten-Startwert-2026.pdf", "…-Lehrkraft.pdf"
    QString title;     // "Messen und Deuten"
    bool teacher = false;
    QByteArray pdf;
};

// The six files, the class's copy of each sheet before its teacher's copy.
std::vector<WorksheetFile> MakeWorksheets(const WorksheetAnswers& answers);

} // namespace galaxy
