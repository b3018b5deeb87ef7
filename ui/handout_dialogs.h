#pragma once
// The questions of the commands that make something to take out of the room: the report's
// header, the Rätselgalaxie's steps and codes, the print preview. Replaceable functions, as in
// ui/user_dialogs.h, so that the window's tests answer them; the defaults are Qt's dialogs.

#include <functional>
#include <optional>

#include <QString>

#include "riddle/riddle_code.h"
#include "session/lesson_handouts.h"

class QWidget;
class QPrinter;

namespace galaxy {

enum class RiddleStep { Make, Enter, Estimate, Cancel };

struct RiddleEstimate {
    double sigma0 = 0.0;    // kg/m²
    double scaleKpc = 0.0;  // kpc
};
// What the estimate's question starts at and allows: wide enough for any disc the sliders make
// and a wild guess beside it.
inline constexpr RiddleEstimate kRiddleEstimateStart{1.0, 3.0};
inline constexpr RiddleEstimate kRiddleEstimateLowest{0.01, 0.1};
inline constexpr RiddleEstimate kRiddleEstimateHighest{4.0, 10.0};

// Today as the header's date is first offered: „4. Januar 2027“.
QString ReportHeaderToday();

struct HandoutDialogs {
    // The header, prefilled with `current`; nothing when cancelled.
    std::function<std::optional<ReportHeader>(QWidget*, const ReportHeader& current)> askReportHeader;
    // What to do with the Rätselgalaxie; `canEstimate` while one is unsolved.
    std::function<RiddleStep(QWidget*, bool canEstimate)> chooseRiddleStep;
    // The teacher's disc, starting from `suggested`; nothing when cancelled.
    std::function<std::optional<RiddleDisc>(QWidget*, const RiddleDisc& suggested)> askRiddleDisc;
    // The code as typed; nothing when cancelled.
    std::function<std::optional<QString>(QWidget*)> askRiddleCode;
    // The student's Σ0 and a; nothing when cancelled.
    std::function<std::optional<RiddleEstimate>(QWidget*)> askRiddleEstimate;
    // The folder to write into, starting at `folder`; empty when cancelled.
    std::function<QString(QWidget*, const QString& folder)> chooseFolder;
    // Qt's print preview of what `paint` lays onto the printer; true when printed.
    std::function<bool(QWidget*, const std::function<void(QPrinter&)>& paint)> previewAndPrint;
};

HandoutDialogs StandardHandoutDialogs();

} // namespace galaxy
