#include <QFile>
#include <benchmark/benchmark.h>

#include "foundation/save/SaveGameData.h"
#include "platform/text/Content.h"

namespace {

/// The records of the late-game save of version 1.0, its biggest texts.
QStringList LateGameRecords() {
    QFile file(Content::Path("../tests/fixtures/late_game_1.0.txt"));
    file.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QStringList records;
    for (qsizetype i = 1; i < lines.size(); i += 2) {
        records.append(lines[i]);
    }
    return records;
}

/// What loading a save takes: numbers in double precision, narrowed field by field.
void ParseRecords(benchmark::State& state) {
    const QStringList records = LateGameRecords();
    for ([[maybe_unused]] auto run : state) {
        for (const QString& record : records) {
            benchmark::DoNotOptimize(save_records::ParseRecordText(record));
        }
    }
}

/// The same texts read as content is, in float precision and refused whole at the first number out of range.
void ParseRecordsAsContent(benchmark::State& state) {
    const QStringList records = LateGameRecords();
    for ([[maybe_unused]] auto run : state) {
        for (const QString& record : records) {
            benchmark::DoNotOptimize(ParseJson(record));
        }
    }
}

}  // namespace

BENCHMARK(ParseRecords)->Name("Save/ParseLateGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseRecordsAsContent)->Name("Save/ParseLateGameAsContent")->Unit(benchmark::kMicrosecond);
