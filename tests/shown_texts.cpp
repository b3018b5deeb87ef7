/*
 * Walks the visible Qt windows and collects the texts they show, each with a path saying where it
 * appeared, and tells German words in a text from English ones. Gathering runs from the list of
 * top-level windows through menus and child widgets, and what it finds passes through one cleaning
 * step into a set. The word detector is separate: it splits the source and translated texts of a
 * translation file into words and keeps two lower-case sets, German and English, that exclude each
 * other's words. Lookups answer from these sets, so the detector has to be loaded first.
 */
#include "tests/shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "widgets/canvas.h"
#include "widgets/drawing_record.h"
#include "widgets/surfaces.h"

namespace galaxy {

namespace {

// Rich text is reduced to what a reader sees, so markup does not end up in the gathered texts;
// anything Qt does not take for markup passes unchanged.
QString Plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "where (what)": which of a control's texts it is.
QString Part(const QString& where, const char* what)
{
    return where + QStringLiteral(" (") + QString::fromUtf8(what) + QLatin1Char(')');
}

// Without an object name the class name stands in, so unnamed siblings of one class share a path,
// and equal texts in them fall together in the set.
QString NameOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// The texts a canvas's record holds, also those of canvases copied into it.
void RecordedTexts(const TDrawingData* data, QStringList& texts)
{
    // This check lets callers pass a record's pointer untested, and nested canvases without data
    // add nothing.
    if (data == nullptr) return;
    for (const TRecordedText& t : data->texts) texts << t.text;
    for (const TRecordedCanvas& c : data->canvases) RecordedTexts(c.data.get(), texts);
}

void CanvasTexts(TCanvas& canvas, QStringList& texts)
{
    RecordedTexts(canvas.ScreenRecord().Read(), texts);
}

} // namespace

void ShownTexts::Add(const QString& where, const QString& text)
{
    // An accelerator's mark is not shown ("&&" is one ampersand).
    QString plain = Plain(text).simplified();
    // The doubled mark is parked as \x01 while single marks are removed, then put back as one
    // ampersand: "&Maus && Rad" becomes "Maus & Rad". Removing the marks directly would lose both
    // kinds.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Empty texts end here, which is why the gathering methods hand over unset tool tips and
    // titles without testing them.
    if (!plain.isEmpty()) texts_.insert({where, plain});
}

void ShownTexts::GatherAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) Gather(window);
    }
}

void ShownTexts::Gather(QWidget* window)
{
    const QString where = NameOf(window);
    Add(Part(where, "window title"), window->windowTitle());
    // menuWidget() is asked before anything else because menuBar() would create an empty bar in a
    // window that has none.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) {
            for (QAction* action : bar->actions()) {
                Add(where + QStringLiteral("/menu bar"), action->text());
                // Menus are followed through their actions, not as widgets: a closed menu is
                // hidden, and the widget walk skips hidden widgets and separate windows.
                if (action->menu()) GatherMenu(action->menu(), where + QStringLiteral("/menu ") +
                                                                   action->text());
            }
        }
    }
    GatherWidget(window, where);
}

void ShownTexts::GatherMenu(QMenu* menu, const QString& where)
{
    Add(Part(where, "title"), menu->title());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        Add(where, action->text());
        // Without a tool tip of its own an action shows its text, gathered above.
        QString text = action->text();
        // remove() changes only the local copy; the action keeps its accelerator.
        if (action->toolTip() != text.remove(QLatin1Char('&'))) {
            Add(Part(where, "tool tip"), action->toolTip());
        }
        Add(Part(where, "status tip"), action->statusTip());
        if (action->menu()) {
            // The path takes the entry's raw text, accelerator mark included, since Add cleans the
            // text and not the place.
            GatherMenu(action->menu(), where + QLatin1Char('/') + action->text());
        }
    }
}

void ShownTexts::GatherWidget(QWidget* widget, const QString& where)
{
    // A hidden widget ends its whole branch, as its children cannot be visible either.
    if (!widget->isVisible()) return;
    Add(Part(where, "tool tip"), widget->toolTip());
    Add(Part(where, "status tip"), widget->statusTip());
    Add(Part(where, "what's this"), widget->whatsThis());
    Add(Part(where, "accessible name"), widget->accessibleName());
    Add(Part(where, "accessible description"), widget->accessibleDescription());

    if (auto* label = qobject_cast<QLabel*>(widget)) Add(where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) Add(where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) Add(Part(where, "title"), group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        Add(where, edit->text());
        Add(Part(where, "placeholder"), edit->placeholderText());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        Add(where, edit->toPlainText());
        Add(Part(where, "placeholder"), edit->placeholderText());
    }
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        Add(where, edit->toPlainText());
        Add(Part(where, "placeholder"), edit->placeholderText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) Add(Part(where, "item"), combo->itemText(i));
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) Add(Part(where, "tab"), tabs->tabText(i));
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) Add(Part(where, "item"), list->item(i)->text());
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        const QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; c < tree->columnCount(); ++c) {
            Add(Part(where, "heading"), header->text(c));
            Add(Part(where, "heading tool tip"), header->toolTip(c));
        }
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            for (int c = 0; c < tree->columnCount(); ++c) {
                Add(Part(where, "item"), item->text(c));
                Add(Part(where, "item tool tip"), item->toolTip(c));
            }
        }
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // Qt gives null for headings and cells that were never set, so each item is tested
            // before its text is read.
            if (const QTableWidgetItem* h = table->horizontalHeaderItem(c)) {
                Add(Part(where, "heading"), h->text());
                Add(Part(where, "heading tool tip"), h->toolTip());
            }
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            if (const QTableWidgetItem* h = table->verticalHeaderItem(r)) {
                Add(Part(where, "row heading"), h->text());
            }
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    Add(Part(where, "cell"), item->text());
                }
            }
        }
    }
    QStringList drawn;
    if (auto* box = qobject_cast<TPaintBox*>(widget)) CanvasTexts(box->Canvas(), drawn);
    if (auto* image = qobject_cast<TImage*>(widget)) CanvasTexts(image->Canvas(), drawn);
    for (const QString& text : drawn) Add(Part(where, "drawn"), text);

    for (QAction* action : widget->actions()) {
        if (action->isSeparator()) continue;
        Add(Part(where, "context menu"), action->text());
    }
    for (QObject* child : widget->children()) {
        // Child windows such as dialogs are left out here; when visible, they are reached as
        // top-level windows with a path of their own.
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
            GatherWidget(w, where + QLatin1Char('/') + NameOf(w));
        }
    }
}

QStringList WordsOf(const QString& text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(shy|#173);"));
    static const QRegularExpression otherEntity(QStringLiteral("&(#[0-9]+|[A-Za-z]+);"));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    // A file's name is the user's, its extension (.galaxie) a format's: words of neither.
    static const QRegularExpression fileName(
        QStringLiteral("[^\\s„“\"'()]+\\.[a-z]{2,7}(?![\\p{L}.])"));
    QString plain = text;
    // A tag parts words as a space does ("<br>" between two lines).
    plain.replace(tags, QStringLiteral(" ")).remove(entity).replace(otherEntity, QStringLiteral(" "));
    plain.remove(fileName);
    // Loose marks go last, after the entities that need them to be recognised:
    // "&Datei<br>Rota&shy;tion" gives "Datei" and "Rotation". Dropped earlier, "&shy;" would leave
    // "shy" as letters inside the word.
    plain.remove(QLatin1Char('&'));
    QStringList words;
    for (auto it = word.globalMatch(plain); it.hasNext();) words << it.next().captured();
    return words;
}

bool GermanWords::Load(const QString& translationFile)
{
    QFile file(translationFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    QStringList sources;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            sources << xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Words enter the English set while reading, so a failed parse returns false but
            // leaves those read so far in place. An element nested in a translation makes
            // readElementText report an error and so fails the load.
            for (const QString& w : WordsOf(xml.readElementText())) english_.insert(w.toLower());
        }
    }
    if (xml.hasError() || sources.isEmpty()) return false;
    // Sources wait until the whole file is read, because a later translation may use the same
    // word: "Radius" in a source stays out of the German set if any translation contains "radius".
    for (const QString& source : sources) {
        for (const QString& w : WordsOf(source)) {
            // One and two letters are as often a symbol or unit as a word.
            if (w.size() > 2 && !english_.contains(w.toLower())) german_.insert(w.toLower());
        }
    }
    // The words German sentences are built with, which no English sentence has.
    static const char* const kSmallWords[] = {
        "der", "die", "das", "dem", "den", "des", "und", "oder", "nicht", "ist", "sind",
        "wird", "werden", "wurde", "mit", "für", "von", "vom", "zum", "zur", "auf", "aus",
        "bei", "nach", "über", "unter", "eine", "einer", "einen", "einem", "eines", "ein",
        "sich", "auch", "noch", "nur", "wie", "wenn", "dann", "kein", "keine", "bitte",
        "ohne", "zwischen", "Sie", "ihre", "diese", "dieser", "kann", "können", "muss",
        "beim", "im", "ins", "hat", "haben", "schon", "jetzt", "neu", "alle", "jede"};
    // These words bypass the length limit, so "im" counts although it has two letters. The list is
    // lowered because it holds "Sie", and the sets are compared in lower case.
    for (const char* w : kSmallWords) {
        const QString lower = QString::fromUtf8(w).toLower();
        if (!english_.contains(lower)) german_.insert(lower);
    }
    return true;
}

// Works before or after Load: earlier, the English set keeps Load from adding the word; later, the
// word is taken out of the German set again.
void GermanWords::AddEnglish(const QString& text)
{
    for (const QString& w : WordsOf(text)) {
        english_.insert(w.toLower());
        german_.remove(w.toLower());
    }
}

QStringList GermanWords::In(const QString& text) const
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    // A name excuses only a text that consists of it entirely, with the same capitals; inside a
    // longer sentence its words are checked like the others.
    if (names_.contains(text.trimmed())) return {};
    QStringList found;
    for (const QString& w : WordsOf(text)) {
        const QString lower = w.toLower();
        // An umlaut or ß marks a word as German even if the translation file lacks it, unless
        // English texts use it too.
        const bool german = german_.contains(lower) ||
                            (umlaut.match(w).hasMatch() && !english_.contains(lower));
        // Repeats are compared as spelled, so "Der" and "der" are both reported.
        if (german && !found.contains(w)) found << w;
    }
    return found;
}

} // namespace galaxy
