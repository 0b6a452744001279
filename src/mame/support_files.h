#pragma once

#include "category_file.h"
#include "history_index.h"
#include "kept_file.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

namespace zarvel {

// A machine's texts from MAME's support files, as a game shows them.
struct GameTexts {
    QString history, info, commands;
    // Which came from the machine's parent, the clone having none of its own.
    bool historyOfParent = false, infoOfParent = false, commandsOfParent = false;
    bool IsEmpty() const { return history.isEmpty() && info.isEmpty() && commands.isEmpty(); }
};

// MAME's support files for the game list and the history panel: the index
// of the history, information and command files, and what the category
// files say. Both are read on the work pool when the folders are given:
// the history's index is kept in zarvel.supportindex (in the kept files'
// folder) with the stamps of the files it indexes, so a later start reads
// only that file; it is made again when a file was added, removed or
// changed. The category files are small (a full catver.ini is about 2 MB)
// and are read through at each start. A game's texts are read off the
// window's thread too, a seek and a bounded read a file.
class SupportFiles : public QObject {
    Q_OBJECT
public:
    explicit SupportFiles(QString keptFolder, QObject* parent = nullptr);
    ~SupportFiles() override;

    // The folders to read: the history's and the categories'. The same
    // folders as before read nothing again (unless force).
    void SetFolders(const QStringList& historyFolders, const QStringList& categoryFolders,
                    bool force = false);

    // nullptr until read.
    const HistoryIndex* History() const { return m_history.get(); }
    const CategoryIndex* Categories() const { return m_categories.get(); }
    // Whether the history's index is being made or read.
    bool IsReadingHistory() const { return m_historyWork != nullptr; }

    // Reads the texts of the machine name (parent: its parent's short name,
    // for a clone without texts of its own) off the window's thread and
    // hands them to then on context's thread; nothing when context is gone.
    void ReadTexts(const QString& name, const QString& parent, QObject* context,
                   std::function<void(GameTexts)> then);

signals:
    void historyKnown();
    void categoriesKnown();

private:
    void ReadHistory();
    void ReadCategories();

    QString m_keptFolder;
    QStringList m_historyFolders, m_categoryFolders;
    std::shared_ptr<const HistoryIndex> m_history;
    std::shared_ptr<const CategoryIndex> m_categories;
    // The flag of the work that runs: set, it ends early.
    std::shared_ptr<std::atomic<bool>> m_historyWork, m_categoryWork;
    KeptFileWriter m_writer;
};

} // namespace zarvel
