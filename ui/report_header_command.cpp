// "Datei → Protokollkopf ändern …": the names, the class or the date of the Messprotokoll
// changed after the first report, asked with the same question, prefilled. The header is part
// of the lesson and its session file; like the first answer it is no undo step.

#include "ui/handout_commands.h"

#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"

namespace galaxy {

bool HandoutCommands::ChangeReportHeader()
{
    const ReportHeader now = window_.Form().Now().handouts.header;
    const std::optional<ReportHeader> header = dialogs_.askReportHeader(&window_, now);
    if (!header) return false;
    window_.Kept().lesson.SetReportHeader(*header);
    return true;
}

} // namespace galaxy
