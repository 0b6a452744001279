#include "run_then.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace zarvel {

namespace {

// The pool of RunThen's tasks: its own, so that the end of the program
// clears and waits for these tasks and no others.
QThreadPool& WorkPool() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        // Its threads are joined from QCoreApplication's destructor, while
        // the program is still whole (FinishRunThenWork).
        qAddPostRoutine(FinishRunThenWork);
        return made;
    }();
    return *pool;
}

} // namespace

void FinishRunThenWork() {
    QThreadPool& pool = WorkPool();
    pool.clear();
    pool.waitForDone();
}

namespace detail {

QObject* NewRunThenRelay(QObject* context) {
    Q_ASSERT(context);
    auto* relay = new QObject;
    if (relay->thread() != context->thread())
        relay->moveToThread(context->thread());
    return relay;
}

void StartRunThenTask(std::function<void()> task) {
    WorkPool().start(std::move(task));
}

} // namespace detail

} // namespace zarvel
