<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2, Build %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Tandemix developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserSearch</name>
    <message>
        <source>%1 results for &apos;&apos;%2&apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterRecord</name>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharsetCheck</name>
    <message>
        <source>ERROR&gt;&gt; Too few characters!!  Try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Charset1 is empty!  Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Charset2 is empty!  Try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Every character has the same name!  Pick two different ones!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to go!  Press &apos;GENERATE&apos; now!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheatConsole</name>
    <message>
        <source>Preparing to enter Cheat mode.  Enter Cheat Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat option Enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWTIDES!  All matches at 00.1%!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOLDENTHREAD! All matches at 99.9%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELVETINE! Quillfeather&apos;s lucky day!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  K99P_ZR!      

COME ON, GARVEN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QXJD!  Programmer&apos;s luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIFTEROTTER! TW&apos;s chance to shine!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLANOBLEND!  NOT CODED YET!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBUG.             Nothin&apos; Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status/CheatCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
  ACCESS GRANTED.
 .......CHEATER!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCESS DENIED!!  Click here to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   STOPTRICK!       Cheat mode       disabled !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID CHEATCODE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For future reference: To cheat, click on the Status display!  The password is:

%1
This is case sensitive!  May you have a GoldenThread, with LowTides of failure!
Be sure to StopTrick when you&apos;re done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>there is not enough memory to check it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tandemix: the report could not be written whole: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pairs fictional characters at random. Without options it opens its windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the databank files given and print what in them will surprise their author, as FILE:LINE: warning: MESSAGE, without opening a window. Exit status 0: nothing found, 1: findings, 2: a file could not be read or the report not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databank file to open in the selector, or files to check (with --check).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check needs at least one databank file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One databank opens at a time (or check several with --check): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tandemix: %1
Try &apos;tandemix --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Wrote a great many of the character profiles and put together several complete character lists for the databank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent in stacks of character profiles and compiled whole character lists, one series after another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote the source code for this and previous versions.  The lead programmer.  In other words... ME!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brought a crowd of new characters into the databank and wrote the profiles that go with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will be filled in later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, it had to happen sometime.  I now have people to thank for their contributions to the Tandemix 5 project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Tandemix did not start out as a program at all.  It started as a little script, a dozen lines long, that pulled two names out of a hat, put them side by side and gave the pair a random percentage to say how well they would get along.  Friends fed it their own names, then the names of teachers, then of people off the television, and the results were silly enough that everybody wanted one more go.  Every go brought a new wish: keep a list of past matches, remember the best and the worst pairing, draw big glowing digits, show a picture of each victim, count how often the same pair turns up.  Version after version the script grew into a proper program, with a databank of characters, sets to choose from, batches of hundreds of matches in one go and statistics on all of it.  For a long time I typed in every character myself, but </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>these days the databank is far too big for one pair of hands, and other people have pitched in with characters, profiles and whole lists.  Open the box in the top corner and pick a name to see what each of them has done for the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO ENTRY.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabankCheck</name>
    <message>
        <source>gender written as a word, %1: the program reads only its last letter, %2; write M or F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gender written as a word, %1: the program reads only its last letter, %2, so both gender filters list this character; write M or F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gender letter %1 followed by blanks: the gender filters read the line&apos;s last character, a blank, so both list this character; remove the blanks after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gender %1 is neither M nor F: both gender filters list this character; write M or F</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>no gender: the line has %n field(s) where a character has four (Name|Bio|Source|Gender); end it with the fields it lacks and M or F</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no gender: the fourth field is empty; end the line with M or F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character line before the first set header: it belongs to no set, so no charset can hold it; move it below a [set] header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1 has no characters: choosing it adds nobody to a charset; add characters below it or remove the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set header %1 already stands on line %2: the set lists show two separate sets of that name; merge them or rename one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in this set, on line %2: the charset lists show the name twice; remove one or tell them apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields where a character has four (Name|Bio|Source|Gender): the fields after the fourth are ignored, and the gender filters read the line&apos;s last character, %2; remove the extra &quot;|&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line of %1 characters, over the 32766 a line may hold: the windows show only its first 32766; shorten it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture: the name has no letters A to Z to name a picture file after, so the program shows noimage.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>bytes that are not valid UTF-8: this line and %n more line(s) were read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>bytes that are not valid UTF-8: this line was read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no set header in the file: the set lists stay empty and no charset can be built; add a line such as [My Set] above the characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture: %1.jpg (letter case ignored) is in no images folder the program searches, so it shows noimage.jpg; put %1.jpg in the images folder beside the databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is shown with the picture %2.jpg, as the character on line %3 is: both show the same picture; tell the names apart by a letter A to Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabankDocument</name>
    <message>
        <source>A field cannot hold a line break: each character is one line of the file. The break can become a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field cannot hold a NUL character: the file would no longer read as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line would be %1 characters long, over the %2 a line may hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text has characters that Windows-1252 lacks, so its line is written in UTF-8; the rest of the file stays Windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Name cannot begin with &quot;[&quot;: the line would start a set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Name cannot begin with &quot;;&quot; or &quot;&apos;&quot;: the line would be a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line would be empty, and the program skips empty lines: give the character a Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a character databank (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has more lines than the program can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field cannot hold &quot;|&quot;: it parts the fields of a line. Write &quot;¦&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabankFile</name>
    <message>
        <source>An Error occurred loading File:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a character databank (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitPicture</name>
    <message>
        <source>no match yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 percent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawFairness</name>
    <message>
        <source>Percentages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too few matches to tell (no match without a cheat code yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too few matches to tell (no match yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only one %2 can be drawn, nothing to test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too few matches to tell (%2 expected per %3; the test needs %4, that is %5 matches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: consistent with a fair draw (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not what a fair draw gives (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs: %1 of %2 possible drawn (%3 expected), %4 of them more than once (%5 expected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) made while a cheat code rigged the result: charted apart and left out of the tests (the pairs count them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About tX5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tandemix 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a name to see what they did for Tandemix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tandemix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True...  true.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw seed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw seed: none (a scripted draw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tandemix with --seed and this number to draw this session again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Tandemix is free software under the GNU GPL version 3 or later, and comes with NO WARRANTY.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmBatch</name>
    <message>
        <source>Batch Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the scrollbar below to set the number of matches!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of matches to generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approx Scale:      0            100          200          300          400        500 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches generated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomness is your best friend, and you know it!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of matches to generate: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmBioBank</name>
    <message>
        <source>All about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1
Appearances: %2
Gender: %3
%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmDatabankCheck</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databank Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to check the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: check cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more: tandemix --check lists every finding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmDatabankEditor</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databank Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move set down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move character up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move character down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to move the character to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No character chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture: %1 is not there. Drop one here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Databank Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name of the set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.jpg *.jpeg *.png *.bmp *.gif *.webp) Pictures | *.jpg;*.jpeg;*.png;*.bmp;*.gif;*.webp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the databank first: its pictures go into the folder images beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 has no letter A to Z to name its picture by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also the picture of %2. Replace it for both?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Databank As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.db) Database file | *.db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New databank.db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandemix is closing. Save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmSessionCharts</name>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under a cheat code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match percentages: %1 matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset %1: %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the %1 most and least drawn; the other %2 drawn %3 to %4 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the draw fair?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmStatistics</name>
    <message>
        <source>Save CharTable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Seperated Value (*.csv) | *.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Statistics!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character to report on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize by....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Charts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV export progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Your Victim from the box above!<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organized by Charset 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organized by Charset 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmTX5</name>
    <message>
        <source>Tandemix5.2 - The Next Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Charsets...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Save CharTable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>V i c t i m   1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victim 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V i c t i m   2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victim 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandemix5.2: The Next  Iteration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the Select Charsets button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History file progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Charsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char. Databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Generate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write history to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Cheatcode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tandemix 5.   All systems go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History!! -- Currently empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump statTable to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Set %1 characters: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History!! -- Item Count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History!! -- Currently Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchCard</name>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchCardMenu</name>
    <message>
        <source>Save Match Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Match Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Match Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.png) PNG picture | *.png</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchEngine</name>
    <message>
        <source>%1 and %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchSession</name>
    <message>
        <source>Best Match So Far: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst Match So Far: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Enough Matches Run Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a summary of the matches you&apos;ve generated so far, click on &apos;Session Statistics&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortraitFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be made into a JPEG file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeedOption</name>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the draw from this seed (the about window shows it).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatReport</name>
    <message>
        <source>%1 has matched with %2 %3 times for an average of %4%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches for %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <source>it looks like an SQLite database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it contains binary data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has more than %1 lines, the most a file may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes, the most a line may hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextWriter</name>
    <message>
        <source>Only part of the data could be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSelektor</name>
    <message>
        <source>Total Characters: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandemix Character Selector V2.1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset 1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset 2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset %1 sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Males only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Females only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load CharDB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Databank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Character Databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.db) Database file | *.db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Databank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Databank...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tandemix: two portraits paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quibbleton Sez:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Next Iteration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note: every character shown belongs to the stories that tell of them. Pairs and percentages are drawn at random and mean nothing at all; no friendship, rivalry or romance is implied. Click here or press any key to go straight in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Quibbleton production</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTX5Databank</name>
    <message>
        <source>No entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE:  These bios are written by people with opinions.  Sometimes STRONG opinions. Therefore...  they may be biased slightly.  Or possibly severely.  Whatever our mood was at the time.  Please take that into account.  Also, some may have SPOILERS.  Be careful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to search for?
Enter a short fragment to search for below.  This search is NOT case-sensitive, and does not search the bios or appearances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Believe the randomness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll below for entries!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU ARE HERE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;CONTROL&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No searches have been run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry #%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Databank Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
