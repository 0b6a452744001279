#include "library_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace zarvel {

namespace {

// A year range as the combo box keeps it: "from-to".
QString Range(int from, int to) {
    return QStringLiteral("%1-%2").arg(from).arg(to);
}

QComboBox* AddCombo(LibraryBar* bar, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, bar);
    auto* combo = new QComboBox(bar);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(combo);
    combo->setAccessibleName(QString(caption).remove(u'&'));
    bar->addWidget(label);
    bar->addWidget(combo);
    return combo;
}

} // namespace

LibraryBar::LibraryBar(QWidget* parent) : QToolBar(QStringLiteral("Filters"), parent) {
    setObjectName(QStringLiteral("tbrFilters"));
    setMovable(false);
    setFloatable(false);
    m_chkWorking = new QCheckBox(QStringLiteral("&Working only"), this);
    m_chkWorking->setObjectName(QStringLiteral("chkWorking"));
    m_chkWorking->setToolTip(QStringLiteral("Only games whose emulation MAME calls working or "
                                            "imperfect"));
    addWidget(m_chkWorking);
    addSeparator();
    m_cboYears = AddCombo(this, "cboYears", QStringLiteral("&Years:"));
    m_cboYears->addItem(QStringLiteral("Any"), QString());
    for (int decade = 1970; decade <= 2020; decade += 10)
        m_cboYears->addItem(QStringLiteral("%1s").arg(decade), Range(decade, decade + 9));
    m_cboPlayers = AddCombo(this, "cboPlayers", QStringLiteral("&Players:"));
    m_cboPlayers->addItem(QStringLiteral("Any"), 0);
    m_cboPlayers->addItem(QStringLiteral("1"), 1);
    m_cboPlayers->addItem(QStringLiteral("2"), 2);
    m_cboPlayers->addItem(QStringLiteral("3"), 3);
    m_cboPlayers->addItem(QStringLiteral("4 or more"), 4);
    m_cboControls = AddCombo(this, "cboControls", QStringLiteral("C&ontrols:"));
    m_cboControls->addItem(QStringLiteral("Any"), 0);
    for (const ControlKind& kind : ControlKinds())
        m_cboControls->addItem(QString::fromLatin1(kind.words), int(kind.bit));
    m_cboManufacturer = AddCombo(this, "cboManufacturer", QStringLiteral("Manufac&turer:"));
    m_cboManufacturer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboManufacturer->setMinimumContentsLength(12);
    m_cboManufacturer->addItem(QStringLiteral("Any"), QString());
    connect(m_chkWorking, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            emit changed();
    });
    for (QComboBox* combo : {m_cboYears, m_cboPlayers, m_cboControls, m_cboManufacturer})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_showing)
                emit changed();
        });
}

void LibraryBar::Show(const LibraryView& view, const QStringList& manufacturers) {
    m_showing = true;
    m_chkWorking->setChecked(view.workingOnly);
    // A range the decades do not offer (kept from the settings file) is
    // offered as it is.
    const QString range =
        view.yearFrom || view.yearTo ? Range(view.yearFrom, view.yearTo) : QString();
    if (m_cboYears->findData(range) < 0)
        m_cboYears->addItem(QStringLiteral("%1\u2013%2").arg(view.yearFrom).arg(view.yearTo),
                            range);
    m_cboYears->setCurrentIndex(m_cboYears->findData(range));
    m_cboPlayers->setCurrentIndex(std::max(0, m_cboPlayers->findData(std::min(view.players, 4))));
    m_cboControls->setCurrentIndex(std::max(0, m_cboControls->findData(int(view.controls))));
    QStringList offered = manufacturers;
    if (!view.manufacturer.isEmpty() && !offered.contains(view.manufacturer))
        offered.prepend(view.manufacturer);
    if (m_cboManufacturer->count() != offered.size() + 1 ||
        m_cboManufacturer->itemData(m_cboManufacturer->count() - 1).toString() !=
            offered.value(offered.size() - 1)) {
        m_cboManufacturer->clear();
        m_cboManufacturer->addItem(QStringLiteral("Any"), QString());
        for (const QString& name : offered)
            m_cboManufacturer->addItem(name, name);
    }
    m_cboManufacturer->setCurrentIndex(std::max(0, m_cboManufacturer->findData(view.manufacturer)));
    m_showing = false;
}

LibraryView LibraryBar::Apply(LibraryView view) const {
    view.workingOnly = m_chkWorking->isChecked();
    const QStringList range = m_cboYears->currentData().toString().split(u'-');
    view.yearFrom = range.size() == 2 ? range[0].toInt() : 0;
    view.yearTo = range.size() == 2 ? range[1].toInt() : 0;
    view.players = m_cboPlayers->currentData().toInt();
    view.controls = quint16(m_cboControls->currentData().toInt());
    view.manufacturer = m_cboManufacturer->currentData().toString();
    return view;
}

} // namespace zarvel
