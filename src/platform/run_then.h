#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zarvel {

// Work that grows with the collection (walking MAME's folders, the stamps of
// every game's files, reading MAME's list of facts) runs off the window's
// thread through RunThen, so that the window answers while it runs:
//
//     RunThen([folders = m_folders] { return ListAll(folders); }, this,
//             [this](Listing listing) { Show(listing); });
//
// task runs on a thread of the work pool; then(result) runs afterwards on
// context's thread, from its event loop, unless context has been destroyed
// by then, in which case nothing runs (a window closed, a check's object
// gone). Each call is one task: calls made one after the other may end in
// any order.
//
// A task takes copies of everything it reads (a QString, QStringList or
// QHash copy costs a reference count) and never a reference or a pointer to
// an object of the window's thread, which may change or be destroyed while
// the task runs. Its result is moved to context's thread. A long task that
// its owner may want ended early looks at a flag the owner sets (a
// std::shared_ptr<std::atomic<bool>> it holds a copy of); its result is then
// dropped by the owner's then.
//
// The pool is cleared and waited for when the application ends (from
// QCoreApplication's destructor, FinishRunThenWork): a task still queued is
// dropped and a running one is waited for, so that none runs past main().
// On Windows, mind that under Wine a program whose pool thread wrote a file
// was seen to hang at its exit (see KeptFileWriter): these tasks read.
template <typename Task, typename Then> void RunThen(Task task, QObject* context, Then then);

// Drops the tasks not yet begun and waits for the running ones.
void FinishRunThenWork();

namespace detail {

// A relay on context's thread that delivers one result: a QObject of its
// own, since context may be destroyed while the task runs. It deletes itself
// after the delivery.
QObject* NewRunThenRelay(QObject* context);
void StartRunThenTask(std::function<void()> task);

} // namespace detail

template <typename Task, typename Then> void RunThen(Task task, QObject* context, Then then) {
    using Value = std::invoke_result_t<Task&>;
    static_assert(!std::is_void_v<Value>, "RunThen's task gives a result");
    // One heap object holds the task, the result and then: the pool's
    // thread and context's thread each hold it only while they use it.
    struct Job {
        std::optional<Task> task;
        std::optional<Value> result;
        Then then;
        QPointer<QObject> context;
    };
    auto job = std::make_shared<Job>(Job{std::move(task), std::nullopt, std::move(then), context});
    QObject* relay = detail::NewRunThenRelay(context);
    detail::StartRunThenTask([job, relay]() mutable {
        job->result.emplace((*job->task)());
        job->task.reset(); // its copies go now, on this thread
        QMetaObject::invokeMethod(
            relay,
            [job = std::move(job), relay] {
                relay->deleteLater();
                if (job->context)
                    job->then(std::move(*job->result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace zarvel
