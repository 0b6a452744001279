<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message numerus="yes">
        <source>%Ln player(s)</source>
        <extracomment>The preview&apos;s words for a game&apos;s number of players</extracomment>
        <translation>
            <numerusform>%Ln player</numerusform>
            <numerusform>%Ln players</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameListNotes</name>
    <message numerus="yes">
        <source>%1, played %Ln time(s)</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, then how often it was played</extracomment>
        <translation>
            <numerusform>%1, played once</numerusform>
            <numerusform>%1, played %Ln times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MameNames</name>
    <message numerus="yes">
        <source>%Ln games named from MAME&apos;s list.</source>
        <extracomment>The English form for one is &quot;1 game named from MAME&apos;s list.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln game named from MAME&apos;s list.</numerusform>
            <numerusform>%Ln games named from MAME&apos;s list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games with a description of their own, left as they are.</source>
        <extracomment>The English form for one is &quot;1 game with a description of their own, left as they are.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln game with a description of their own, left as they are.</numerusform>
            <numerusform>%Ln games with a description of their own, left as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose folder is no machine that MAME knows.</source>
        <extracomment>The English form for one is &quot;1 game whose folder is no machine that MAME knows.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln game whose folder is no machine that MAME knows.</numerusform>
            <numerusform>%Ln games whose folder is no machine that MAME knows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose name from MAME could not be stored with it.</source>
        <extracomment>The English form for one is &quot;1 game whose name from MAME could not be stored with it.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln game whose name from MAME could not be stored with it.</numerusform>
            <numerusform>%Ln games whose name from MAME could not be stored with it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecords</name>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>The English form for one is &quot;1 minute&quot;.</extracomment>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, %1 in all</source>
        <extracomment>%1 is the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, %1 in all&quot;.</extracomment>
        <translation>
            <numerusform>Played once, %1 in all</numerusform>
            <numerusform>Played %Ln times, %1 in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, last on %1, %2 in all</source>
        <extracomment>%1 is when the game was last played, %2 the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, last on %1, %2 in all&quot;.</extracomment>
        <translation>
            <numerusform>Played once, last on %1, %2 in all</numerusform>
            <numerusform>Played %Ln times, last on %1, %2 in all</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RomAudit</name>
    <message numerus="yes">
        <source>%Ln good</source>
        <translation>
            <numerusform>%Ln good</numerusform>
            <numerusform>%Ln good</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln best available</source>
        <translation>
            <numerusform>%Ln best available</numerusform>
            <numerusform>%Ln best available</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need(s) no ROMs</source>
        <translation>
            <numerusform>%Ln needs no ROMs</numerusform>
            <numerusform>%Ln need no ROMs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bad</source>
        <translation>
            <numerusform>%Ln bad</numerusform>
            <numerusform>%Ln bad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not found</source>
        <translation>
            <numerusform>%Ln not found</numerusform>
            <numerusform>%Ln not found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unknown to MAME</source>
        <translation>
            <numerusform>%Ln unknown to MAME</numerusform>
            <numerusform>%Ln unknown to MAME</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not checked</source>
        <translation>
            <numerusform>%Ln not checked</numerusform>
            <numerusform>%Ln not checked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::FindDialog</name>
    <message numerus="yes">
        <source>%1 of %Ln games match</source>
        <translation>
            <numerusform>%1 of %Ln game match</numerusform>
            <numerusform>%1 of %Ln games match</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::GameScan</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Ends a list of names cut short: how many names are not shown.</extracomment>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln BIOS sets and devices passed over</source>
        <extracomment>The English form for one is &quot;1 BIOS set or device passed over&quot;.</extracomment>
        <translation>
            <numerusform>%Ln BIOS set or device passed over</numerusform>
            <numerusform>%Ln BIOS sets and devices passed over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in MAME&apos;s ROM folders are no machines MAME knows</source>
        <extracomment>The English form for one is &quot;1 file in MAME&apos;s ROM folders is no machine MAME knows&quot;.</extracomment>
        <translation>
            <numerusform>%Ln file in MAME&apos;s ROM folders is no machine MAME knows</numerusform>
            <numerusform>%Ln files in MAME&apos;s ROM folders are no machines MAME knows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::MameQuery</name>
    <message numerus="yes">
        <source>MAME gave no complete answer within %Ln second(s), so Zarvel stopped it.</source>
        <translation>
            <numerusform>MAME gave no complete answer within %Ln second, so Zarvel stopped it.</numerusform>
            <numerusform>MAME gave no complete answer within %Ln seconds, so Zarvel stopped it.</numerusform>
        </translation>
    </message>
</context>
</TS>
