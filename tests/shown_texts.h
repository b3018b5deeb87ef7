#pragma once
// Every text a window shows a reader, gathered for the English lesson test: the texts of its
// controls (captions, titles, tool tips, placeholders, accessible names), its menus, lists,
// trees and tables, and what its canvases have drawn as text; and a detector that tells German
// words in them, built from the translation file itself.

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace galaxy {

// One text and where it showed, e.g. "Galaxie-Rotation/Panel4/Button8 (text)".
struct SeenText {
    QString where;
    QString text;
    bool operator<(const SeenText& other) const
    {
        return std::pair(where, text) < std::pair(other.where, other.text);
    }
};

// The texts gathered over a lesson, each once.
class ShownTexts {
public:
    // Every visible window, its visible controls, its menu bar with every menu and action
    // (shown or not: a click opens them), and the canvases' texts drawn since they were last
    // cleared.
    void GatherAllWindows();
    void Gather(QWidget* window);
    void Add(const QString& where, const QString& text);

    const std::set<SeenText>& All() const { return texts_; }

private:
    void GatherWidget(QWidget* widget, const QString& where);
    void GatherMenu(QMenu* menu, const QString& where);
    std::set<SeenText> texts_;
};

// German words, known from a Qt translation file from German: every word of a source text that
// no translation uses, words with umlauts or ß, and the small words of German sentences that
// English does not use. Markup, entities, accelerators, numbers, units and file names are no
// words of either language; whole texts given as names (the galaxies') are left out.
class GermanWords {
public:
    // False when the file cannot be read or holds no messages.
    bool Load(const QString& translationFile);
    void AddName(const QString& name) { names_.insert(name.trimmed()); }
    // The words of an English text that is not in the translation file (the English guides):
    // English, though German may use them too ("fast", "Newton").
    void AddEnglish(const QString& text);

    // The German words of `text`, in order, each once; empty for a text in English or a name.
    QStringList In(const QString& text) const;

    int Count() const { return static_cast<int>(german_.size()); }

private:
    QSet<QString> german_;   // lower case
    QSet<QString> english_;  // lower case
    QSet<QString> names_;
};

// The words of a shown text (markup, entities and file names removed, accelerators dropped).
QStringList WordsOf(const QString& text);

} // namespace galaxy
