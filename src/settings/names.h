#pragma once

#include <QString>

namespace zarvel {

// The names the settings file is kept under, and the program's title; each
// is written here once.
inline const QString kProgramTitle = QStringLiteral("Zarvel");
inline const QString kSetupSection = QStringLiteral("Setup");
inline const QString kMamePathKey = QStringLiteral("MAMEPath");
inline const QString kGamesSection = QStringLiteral("Games");
inline const QString kDefaultSection = QStringLiteral("Default");
inline const QString kDrivesSection = QStringLiteral("Drives");
inline const QString kItemPrefix = QStringLiteral("ITEM"); // ITEM0, ITEM1, ...
inline const QString kEndMark = QStringLiteral("END");     // every read's default
// Zarvel's own: the main window's place and size, and the game last selected.
inline const QString kWindowSection = QStringLiteral("Window");
// Zarvel's own: the user's favourite games and what they played, each an
// ITEM list ended by END, keyed by the game's directory.
inline const QString kFavouritesSection = QStringLiteral("Favourites");
inline const QString kPlayedSection = QStringLiteral("Played");

} // namespace zarvel
