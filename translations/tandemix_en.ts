<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DatabankCheck</name>
    <message numerus="yes">
        <source>no gender: the line has %n field(s) where a character has four (Name|Bio|Source|Gender); end it with the fields it lacks and M or F</source>
        <translation>
            <numerusform>no gender: the line has %n field where a character has four (Name|Bio|Source|Gender); end it with the fields it lacks and M or F</numerusform>
            <numerusform>no gender: the line has %n fields where a character has four (Name|Bio|Source|Gender); end it with the fields it lacks and M or F</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bytes that are not valid UTF-8: this line and %n more line(s) were read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</source>
        <translation>
            <numerusform>bytes that are not valid UTF-8: this line and %n more line were read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</numerusform>
            <numerusform>bytes that are not valid UTF-8: this line and %n more lines were read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation>
            <numerusform>%n set</numerusform>
            <numerusform>%n sets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawFairness</name>
    <message numerus="yes">
        <source>%n match(es) made while a cheat code rigged the result: charted apart and left out of the tests (the pairs count them)</source>
        <translation>
            <numerusform>%n match was made while a cheat code rigged the result: charted apart and left out of the tests (the pairs count them)</numerusform>
            <numerusform>%n matches were made while a cheat code rigged the result: charted apart and left out of the tests (the pairs count them)</numerusform>
        </translation>
    </message>
</context>
</TS>
