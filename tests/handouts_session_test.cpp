// The report's header and the Rätselgalaxie in the session file: kept through a save and an
// open, left out of lessons without them, and refused when damaged.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <variant>

#include "riddle/riddle_code.h"
#include "session/lesson.h"
#include "session/session_file.h"

namespace galaxy {
namespace {

// Builds sessions with and without a report header and a riddle, sends them through SessionJson
// and SessionFromJson, and compares what comes back. Reading gives a variant that holds either a
// Session or a QString with the reason for refusing. The helpers turn a session into a JSON object
// that a test can damage, and a refusal into a text it can search. Two tests go by way of a Lesson
// instead, so that ToSession and FromSession are covered too.
Session WithHandouts()
{
    Session s;
    s.handouts.header = {"Anna Schmidt, Ben Öztürk", "10b „Physik“", "4. Januar 2027", true};
    // The code is made from this session's own disc positions, because reading refuses a code that
    // hides another disc's density.
    s.handouts.riddle = RiddleState{RiddleCode({2026, s.discDensityPosition, s.discScaleLengthPosition}), true};
    return s;
}

QJsonObject Root(const Session& s) { return QJsonDocument::fromJson(SessionJson(s)).object(); }

// An empty string means the session was accepted, so damage that slips through fails the tests
// below.
QString ProblemOf(const QJsonObject& root)
{
    const auto read = SessionFromJson(QJsonDocument(root).toJson());
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

TEST(HandoutsInTheSessionFile, SurviveASaveAndAnOpen)
{
    const Session s = WithHandouts();
    const auto read = SessionFromJson(SessionJson(s));
    // The streamed std::get runs only when the assertion fails, which is when the variant holds
    // the QString; otherwise it would throw.
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<Session>(read).handouts, s.handouts);
    const QJsonObject root = Root(s);
    EXPECT_EQ(root.value("report").toObject().value("class").toString(), QStringLiteral("10b „Physik“"));
    EXPECT_EQ(root.value("riddle").toObject().value("solved").toBool(), true);
}

TEST(HandoutsInTheSessionFile, ALessonWithoutThemWritesNeitherGroup)
{
    const QJsonObject root = Root(Session{});
    EXPECT_FALSE(root.contains("report"));
    EXPECT_FALSE(root.contains("riddle"));
}

TEST(HandoutsInTheSessionFile, TheLessonKeepsThemThroughToSessionAndBack)
{
    Lesson lesson;
    lesson.ShowDisc({1, 130, 330});
    lesson.SetReportHeader({"A", "B", "C", false});
    // The header goes in with false as its last value, so SetReportHeader itself must raise the
    // flag.
    EXPECT_TRUE(lesson.Now().handouts.header.asked);
    const LessonState back = FromSession(ToSession(lesson.Now()), LessonState{});
    EXPECT_EQ(back.handouts, lesson.Now().handouts);
}

TEST(HandoutsInTheSessionFile, AnyHeaderTypedCanBeSaved)
{
    // 150 characters of four bytes each: cut at a character's end, and the file takes it.
    std::string emoji;
    for (int i = 0; i < 150; ++i) emoji += "\xF0\x9F\x8C\x8C";
    Lesson lesson;
    lesson.ShowDisc({1, 130, 330});
    lesson.SetReportHeader({emoji, "ä" + std::string(300, 'x'), "", false});
    const ReportHeader& h = lesson.Now().handouts.header;
    EXPECT_EQ(h.names.size(), 200u);
    // The 600 bytes typed are cut to 200, which is 50 whole characters of four bytes.
    EXPECT_EQ(h.names, emoji.substr(0, 200));
    // The "ä" takes two bytes, so 198 of the 300 x's remain.
    EXPECT_EQ(h.schoolClass.size(), 200u);
    const Session s = ToSession(lesson.Now());
    EXPECT_FALSE(SessionProblem(s));
    const auto read = SessionFromJson(SessionJson(s));
    ASSERT_TRUE(std::holds_alternative<Session>(read));
    EXPECT_EQ(std::get<Session>(read).handouts.header, h);
    EXPECT_EQ(WithinHeaderField("kurz"), "kurz");
}

TEST(HandoutsInTheSessionFile, DamagedGroupsAreRefusedWithAReason)
{
    const QJsonObject good = Root(WithHandouts());
    struct Case {
        const char* group;
        const char* key;
        QJsonValue value;
        const char* says;
    };
    // The date is one character over the 200 that a header field holds.
    const Case cases[] = {
        {"report", "names", QJsonValue(3), "report.names"},
        {"report", "date", QJsonValue(QString(201, QLatin1Char('x'))), "Datum"},
        {"riddle", "solved", QJsonValue("ja"), "riddle.solved"},
        {"riddle", "code", QJsonValue("ABCDEFGH"), "Rätselgalaxie"},
        // Another disc's code: the density it hides is not this disc's.
        {"riddle", "code", QJsonValue(QString::fromStdString(RiddleCode({2026, 300, 330}))), "gehört nicht"},
    };
    for (const Case& c : cases) {
        QJsonObject root = good;
        QJsonObject group = root.value(c.group).toObject();
        group.insert(c.key, c.value);
        // The group was taken out as a copy, so it must be put back for the damage to reach the
        // root.
        root.insert(c.group, group);
        const QString problem = ProblemOf(root);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << c.group << "." << c.key << ": " << problem.toStdString();
    }
    QJsonObject notAnObject = good;
    notAnObject.insert("riddle", 5);
    EXPECT_FALSE(ProblemOf(notAnObject).isEmpty());
}

} // namespace
} // namespace galaxy
