<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl">
<context>
    <name>Lighting</name>
    <message numerus="yes">
        <source>Przybliżony koszt miesięczny oświetlania przez %n godzin</source>
        <translation>
            <numerusform>Przybliżony koszt miesięczny oświetlania przez %n godzinę</numerusform>
            <numerusform>Przybliżony koszt miesięczny oświetlania przez %n godziny</numerusform>
            <numerusform>Przybliżony koszt miesięczny oświetlania przez %n godzin</numerusform>
        </translation>
    </message>
</context>
</TS>
