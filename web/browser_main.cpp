// Program entry of the web edition: the desktop's program, with the browser's ways of handling
// files and of asking the user put into each window before it is shown.

#include "ui/program.h"
#include "web/browser_clipboard.h"
#include "web/browser_dialogs.h"
#include "web/browser_files.h"
#include "web/browser_handouts.h"

int main(int argc, char* argv[])
{
    return galaxy::RunProgram(argc, argv, [](QWidget& window) {
        galaxy::UseBrowserFiles(window);
        galaxy::UseBrowserDialogs(window);
        galaxy::UseBrowserHandouts(window);
        galaxy::ExplainRefusedClipboard(window);
    });
}
