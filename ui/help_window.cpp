/*
 * Shows the guide as a list of section titles beside the text of the chosen one. The constructor
 * stores each section's Markdown in its list item, and a change of the current item renders it,
 * whether it comes from a click or from ShowSection.
 */
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

#include "report/guide_document.h"
#include "ui/program_language.h"

namespace galaxy {

namespace {

// The context of the help window's texts in the translation.
struct HelpWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(HelpWindowTexts)
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), contents_(new QListWidget), text_(new QTextBrowser)
{
    setWindowTitle(HelpWindowTexts::tr("Anleitung – Galaxie-Rotation"));
    setObjectName(QStringLiteral("HelpWindow"));
    contents_->setAccessibleName(HelpWindowTexts::tr("Inhalt"));
    text_->setAccessibleName(HelpWindowTexts::tr("Anleitung"));
    text_->setOpenExternalLinks(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    const std::vector<GuideSection> sections = GuideSections(GuideSource(QStringLiteral("anleitung"), LanguageCode(RunningLanguage())));
    for (const GuideSection& s : sections) {
        auto* item = new QListWidgetItem(s.title, contents_);
        item->setData(Qt::UserRole, s.markdown);
    }
    // Connected before the first row is selected below, since that selection is what fills the
    // text pane on opening. The item is null when the list has no current row.
    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr) text_->setMarkdown(item->data(Qt::UserRole).toString());
    });
    contents_->setMaximumWidth(260);
    if (contents_->count() > 0) contents_->setCurrentRow(0);
    resize(900, 620);
}

bool HelpWindow::ShowSection(const QString& title)
{
    // The whole title must match, in the language the guide was loaded in; of several equal titles
    // the first is taken.
    const QList<QListWidgetItem*> found = contents_->findItems(title, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    contents_->setCurrentItem(found.first());
    return true;
}

} // namespace galaxy
