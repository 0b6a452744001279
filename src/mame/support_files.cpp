/*
 * Reads the history index and the category index on the work pool and answers a game's texts from
 * them. SetFolders starts a reading, and its result is put in place back on this object's thread,
 * followed by a signal. Each reading has its own stop flag, which both ends it early and tells a
 * late result from the current one. ReadTexts works on a shared hold of the index; when a file
 * proves changed, it has the history read again.
 */
#include "support_files.h"

#include "platform/run_then.h"

#include <QPointer>

namespace zarvel {

namespace {

// The kept index's heading; a new form gets a new number. The index holds
// for whatever MAME reads the same files, so it is kept under no MAME's
// identity: the files' own stamps tell whether it still holds.
constexpr QByteArrayView kIndexHeading = "Zarvel support file index 1";
const MameIdentity kAnyMame;

struct HistoryWork {
    std::shared_ptr<const HistoryIndex> index;
    QByteArray kept; // the index to keep; empty when it came from the kept file
};

// The kept index is used only when it parses and still matches the folders; otherwise the files
// are read through. The returned bytes are empty for an index taken from the kept file, so it is
// not written back unchanged.
HistoryWork LoadOrBuildHistory(const QString& keptPath, const QStringList& folders,
                               const std::shared_ptr<std::atomic<bool>>& stop) {
    if (const auto content = ReadKeptContent(keptPath, kIndexHeading, kAnyMame)) {
        std::optional<HistoryIndex> kept = HistoryIndex::FromKept(*content);
        if (kept && kept->IsCurrentFor(folders))
            return {std::make_shared<const HistoryIndex>(std::move(*kept)), {}};
    }
    auto built = std::make_shared<const HistoryIndex>(HistoryIndex::Build(folders, stop.get()));
    // A build that was stopped may hold only part of the files, so it gives nothing to keep.
    return {built, stop->load() ? QByteArray() : built->ToKept()};
}

// One text of the machine, else of its parent.
QString TextOf(const HistoryIndex& index, GameTextKind kind, const QString& name,
               const QString& parent, bool* ofParent, bool* stale) {
    // Read has three outcomes: a text, an empty text (the machine has none, so the parent is
    // asked), or nothing, which marks the index stale without asking the parent.
    std::optional<QString> text = index.Read(kind, name);
    if (text && text->isEmpty() && !parent.isEmpty()) {
        text = index.Read(kind, parent);
        *ofParent = text && !text->isEmpty();
    }
    if (!text)
        *stale = true;
    return text.value_or(QString());
}

} // namespace

SupportFiles::SupportFiles(QString keptFolder, QObject* parent)
    : QObject(parent), m_keptFolder(std::move(keptFolder)) {}

SupportFiles::~SupportFiles() {
    // The running work shares ownership of its flag, so it can still look at it after this object
    // is gone.
    for (const auto& work : {m_historyWork, m_categoryWork})
        if (work)
            work->store(true);
}

void SupportFiles::SetFolders(const QStringList& historyFolders, const QStringList& categoryFolders,
                              bool force) {
    // m_history stays null until a first reading ends, so a call before then starts over even for
    // the same folders.
    if (force || historyFolders != m_historyFolders || !m_history) {
        m_historyFolders = historyFolders;
        ReadHistory();
    }
    if (force || categoryFolders != m_categoryFolders || !m_categories) {
        m_categoryFolders = categoryFolders;
        ReadCategories();
    }
}

void SupportFiles::ReadHistory() {
    if (m_historyWork)
        m_historyWork->store(true);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_historyWork = stop;
    const QString keptPath = KeptFilePath(m_keptFolder, QStringLiteral("supportindex"));
    RunThen([keptPath, folders = m_historyFolders,
             stop] { return LoadOrBuildHistory(keptPath, folders, stop); },
            this,
            [this, stop, keptPath](HistoryWork work) {
                // Flags are compared by address. The captured copy keeps the old flag alive, so a
                // newer one cannot have the same address.
                if (stop != m_historyWork)
                    return; // other folders were given meanwhile
                // The flag is cleared and the index replaced before the signal, so a slot sees the
                // new state and may start another reading.
                m_historyWork.reset();
                m_history = std::move(work.index);
                if (!work.kept.isEmpty() && !m_keptFolder.isEmpty())
                    m_writer.Write([keptPath, kept = std::move(work.kept)] {
                        (void)SaveKeptFile(keptPath, kIndexHeading, kAnyMame, kept);
                    });
                emit historyKnown();
            });
}

void SupportFiles::ReadCategories() {
    if (m_categoryWork)
        m_categoryWork->store(true);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_categoryWork = stop;
    RunThen(
        [folders = m_categoryFolders, stop] {
            return std::make_shared<const CategoryIndex>(CategoryIndex::Build(folders, stop.get()));
        },
        this,
        [this, stop](std::shared_ptr<const CategoryIndex> index) {
            if (stop != m_categoryWork)
                return;
            m_categoryWork.reset();
            // The former index served until here; a pointer got from Categories() must not be held
            // past this.
            m_categories = std::move(index);
            emit categoriesKnown();
        });
}

void SupportFiles::ReadTexts(const QString& name, const QString& parent, QObject* context,
                             std::function<void(GameTexts)> then) {
    // Without an index, then is called at once, before ReadTexts returns, with empty texts.
    if (!m_history) {
        then(GameTexts());
        return;
    }
    struct Read {
        GameTexts texts;
        bool stale = false;
    };
    // context may outlive this object, so the object is looked up again before it is used.
    QPointer<SupportFiles> self(this);
    RunThen(
        [index = m_history, name, parent] {
            Read read;
            GameTexts& t = read.texts;
            t.history = TextOf(*index, GameTextKind::History, name, parent, &t.historyOfParent,
                               &read.stale);
            t.info = TextOf(*index, GameTextKind::Info, name, parent, &t.infoOfParent, &read.stale);
            t.commands = TextOf(*index, GameTextKind::Commands, name, parent, &t.commandsOfParent,
                                &read.stale);
            return read;
        },
        context,
        [self, then = std::move(then)](Read read) {
            // A file changed since it was indexed: it is indexed again.
            if (read.stale && self && !self->m_historyWork)
                self->ReadHistory();
            // The texts are handed over even when one was stale; that one is empty, and
            // historyKnown tells when to ask again.
            then(std::move(read.texts));
        });
}

} // namespace zarvel
