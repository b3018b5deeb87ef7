// The recovery file of a lesson of 500 measurements, about 100 KiB: one write the whole way
// through Flush() (handed to the writing thread, written by QSaveFile, waited for), and what the
// GUI thread pays of it, which is all a press can ever wait for: Schedule() itself, and the
// capture and hand-over of a due write. The capture here returns bytes made beforehand; making
// the lesson's bytes is the session writer's own cost, timed by BM_SaveSession.

#include <string>

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "session/recovery_store.h"

namespace galaxy {

namespace {

constexpr qsizetype kLessonBytes = 100 * 1024;

// Bytes of the size and look of a lesson's JSON.
QByteArray LessonBytes()
{
    QByteArray bytes;
    bytes.reserve(kLessonBytes);
    for (int i = 0; bytes.size() < kLessonBytes; ++i) {
        bytes += "{\"radius_kpc\": " + QByteArray::number(i * 0.0371, 'f', 4) +
                 ", \"speed_km_s\": " + QByteArray::number(180.0 + i % 97 * 0.53, 'f', 3) +
                 ", \"x\": " + QByteArray::number(i % 400) + ", \"y\": " +
                 QByteArray::number(i / 400) + "},\n";
    }
    bytes.truncate(kLessonBytes);
    return bytes;
}

// Runs `body` with a claimed store in a fresh folder (on the disc of the temporary folder),
// or reports why there is none.
template <typename Body>
void WithStore(benchmark::State& state, std::chrono::milliseconds interval, Body body)
{
    QTemporaryDir folder;
    RecoveryStore store(folder.path(), nullptr, interval);
    if (const std::optional<QString> problem = store.Claim()) {
        state.SkipWithError(problem->toStdString().c_str());
        return;
    }
    body(store);
    store.Remove();
}

void BM_RecoveryWrite(benchmark::State& state)
{
    const QByteArray lesson = LessonBytes();
    WithStore(state, kRecoveryInterval, [&](RecoveryStore& store) {
        for (auto _ : state) {
            store.Schedule([&lesson] { return lesson; });
            if (!store.Flush()) {
                state.SkipWithError(store.LastProblem().value_or(QString()).toStdString().c_str());
                break;
            }
        }
    });
    state.SetBytesProcessed(state.iterations() * kLessonBytes);
}

// A change while a write is due, as at nearly every press: the newest capture is kept.
void BM_RecoverySchedule(benchmark::State& state)
{
    const QByteArray lesson = LessonBytes();
    WithStore(state, kRecoveryInterval, [&](RecoveryStore& store) {
        for (auto _ : state) {
            store.Schedule([&lesson] { return lesson; });
        }
    });
}

// With no interval, every round is due at once: Schedule(), the turn of the event loop that
// captures and hands the bytes over. The writing thread meanwhile writes what it was handed
// last, never in this thread's way.
void BM_RecoveryOnGuiThread(benchmark::State& state)
{
    const QByteArray lesson = LessonBytes();
    WithStore(state, std::chrono::milliseconds{0}, [&](RecoveryStore& store) {
        for (auto _ : state) {
            store.Schedule([&lesson] { return lesson; });
            QCoreApplication::processEvents();
        }
        store.Flush();
    });
}

const auto* const kWrite = benchmark::RegisterBenchmark("BM_RecoveryWrite/100KiB", BM_RecoveryWrite)
                               ->Unit(benchmark::kMillisecond)
                               ->UseRealTime();
const auto* const kSchedule = benchmark::RegisterBenchmark("BM_RecoverySchedule", BM_RecoverySchedule)
                                  ->Unit(benchmark::kMicrosecond);
const auto* const kOnGuiThread =
    benchmark::RegisterBenchmark("BM_RecoveryOnGuiThread/100KiB", BM_RecoveryOnGuiThread)
        ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace galaxy
