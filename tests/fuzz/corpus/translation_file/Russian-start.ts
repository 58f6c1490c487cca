<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation>%1 (бета)</translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation>О программе Folvane</translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation>Спуск полос ещё никогда не был таким простым!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
