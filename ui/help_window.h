#pragma once
// "Hilfe → Anleitung": the guide in a window of its own, its contents on the left and the
// chosen section on the right. The text is docs/guide/anleitung.md compiled in, or its English
// version anleitung.en.md where the program speaks English.

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace galaxy {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QListWidget& Contents() { return *contents_; }
    QTextBrowser& Text() { return *text_; }
    // Shows the section with this title; false when there is none.
    bool ShowSection(const QString& title);

private:
    QListWidget* contents_;
    QTextBrowser* text_;
};

} // namespace galaxy
