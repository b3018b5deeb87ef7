#pragma once
// The program's top-level window: the layout (TForm1) as its client area, inside a scroll area
// that shows scroll bars only when the window is smaller than the layout (an 800 × 600 screen,
// or a user shrinking the window), so every control stays within reach of the mouse.

#include <cstdint>
#include <optional>

#include <QMainWindow>

class QScrollArea;

namespace galaxy {

class DiscHeadStart;
class TForm1;

class MainWindow : public QMainWindow {
public:
    // As TForm1's: the seed, and the disc generated ahead of the window.
    explicit MainWindow(std::optional<std::uint64_t> seed = std::nullopt,
                        DiscHeadStart* firstDisc = nullptr);
    ~MainWindow() override;

    TForm1& Form() { return *form_; }
    QScrollArea& ScrollArea() { return *scrollArea_; }

private:
    QScrollArea* scrollArea_;
    TForm1* form_;
};

} // namespace galaxy
