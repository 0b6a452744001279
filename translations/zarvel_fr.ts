<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln jeu</numerusform>
            <numerusform>%Ln jeux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mame</name>
    <message>
        <source>Asking MAME where it keeps its files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME&apos;s configuration</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME could not tell where it keeps its files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading MAME&apos;s list of machines…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME&apos;s list of machines</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME could not list its machines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading MAME&apos;s facts about its machines…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME&apos;s machine facts</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME could not tell the facts about its machines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MameLocation</name>
    <message>
        <source>Invalid MAME drive letter. Check Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zarvel::Mame</name>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
