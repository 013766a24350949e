#pragma once

// What the report benchmarks share: the state a report window reads, handed
// over as the menu program hands it; the window's Preview, from the click to
// the rendered pages, run interleaved with the floor it is measured against;
// the lines that tell the outcome; and the backends to run on. Header only:
// each report benchmark links the window libraries it measures.
#include "bench/common/BenchSupport.h"
#include "core/state/Declarations.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QPushButton>

#include <cstdio>
#include <functional>

namespace bench {

// The connection and rights of the library's state, for the life of the
// object.
class HandedOver {
public:
    explicit HandedOver(db::Connection& conn) {
        core::Declarations::reset();
        core::Declarations::StoreConnection(&conn);
        core::Declarations::StoreSecurity(&rights);
    }
    ~HandedOver() { core::Declarations::reset(); }
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

    rights::ScriptedRights rights;
};

// A Preview and its floor, round after round.
struct PreviewMeasure {
    Stats floor;
    Stats preview;
    int floorRows = 0;
    int reportRows = 0;
    int pages = 0;
    int messages = 0;
};

// `floor` gives the rows it read; the preview's report is rendered whole.
inline PreviewMeasure measurePreview(QPushButton* preview, int rounds,
                                     const std::function<int()>& floor) {
    ui::ScriptedMessageBoxes boxes;
    ui::ScriptedModal modal;
    PreviewMeasure m;
    const auto times = interleaved(rounds, {[&] { m.floorRows = floor(); },
                                            [&] {
                                                fixtures::ReportProbe probe;
                                                modal.then(probe.capture());
                                                preview->click();
                                                m.pages = probe.pages().pageCount();
                                                m.reportRows =
                                                    probe.report().dataSource()->rowCount();
                                            }});
    m.floor = stats(times[0]);
    m.preview = stats(times[1]);
    m.messages = int(boxes.shown().size());
    return m;
}

// The detail lines and the RESULT line; `floorWhat` names the floor,
// `rowsWhat` what the report's rows are.
inline void reportPreview(const QString& measure, const PreviewMeasure& m, const char* floorWhat,
                          const char* rowsWhat, double ratioGoal) {
    if (m.floorRows != m.reportRows || m.messages > 0)
        std::printf("  %s: the report has %d rows, the floor %d (%d messages)\n",
                    qPrintable(measure), m.reportRows, m.floorRows, m.messages);
    detail(measure, floorWhat, m.floor);
    detail(measure, "Preview to rendered pages", m.preview);
    std::printf("  (%d %s on %d pages)\n", m.reportRows, rowsWhat, m.pages);
    result(measure, m.preview.median, m.floor.median, ratioGoal);
    std::fflush(stdout);
}

// SQLite, and PostgreSQL when TEST_PG names a server, as the options ask.
inline void onBackends(const Options& options, const std::function<void(db::Backend)>& run) {
    if (options.sqlite)
        run(db::Backend::Sqlite);
    if (!options.postgres)
        return;
    if (fixtures::TestDatabase::available(db::Backend::Postgres))
        run(db::Backend::Postgres);
    else
        std::printf("postgres: TEST_PG is not set, skipped\n");
}

} // namespace bench
