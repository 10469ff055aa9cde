<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2, Build %3</source>
        <translation>Version %1.%2, Build %3</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Tandemix developers</source>
        <translation>Copyright (C) 2026 Die Tandemix-Entwickler</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;</source>
        <translation>Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Dies ist freie Software: Sie dürfen sie verändern und weitergeben.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
</context>
<context>
    <name>BrowserSearch</name>
    <message>
        <source>%1 results for &apos;&apos;%2&apos;&apos;</source>
        <translation>%1 Treffer für &apos;&apos;%2&apos;&apos;</translation>
    </message>
</context>
<context>
    <name>CharacterRecord</name>
    <message>
        <source>Male</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Frau</translation>
    </message>
</context>
<context>
    <name>CharsetCheck</name>
    <message>
        <source>ERROR&gt;&gt; Too few characters!!  Try again!</source>
        <translation>FEHLER&gt;&gt; Zu wenige Figuren!!  Noch mal!</translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Charset1 is empty!  Try again.</source>
        <translation>FEHLER&gt;&gt; Pool 1 ist leer!  Noch mal.</translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Charset2 is empty!  Try again!</source>
        <translation>FEHLER&gt;&gt; Pool 2 ist leer!  Noch mal!</translation>
    </message>
    <message>
        <source>ERROR&gt;&gt; Every character has the same name!  Pick two different ones!</source>
        <translation>FEHLER&gt;&gt; Alle Figuren heißen gleich!  Wähle zwei verschiedene!</translation>
    </message>
    <message>
        <source>Ready to go!  Press &apos;GENERATE&apos; now!</source>
        <translation>Startklar!  Jetzt &apos;GENERIEREN&apos; drücken!</translation>
    </message>
</context>
<context>
    <name>CheatConsole</name>
    <message>
        <source>Preparing to enter Cheat mode.  Enter Cheat Passcode</source>
        <translation>Cheat-Modus wird vorbereitet.  Cheat-Passwort eingeben</translation>
    </message>
    <message>
        <source>Cheat option Enabled.</source>
        <translation>Cheat-Option aktiv.</translation>
    </message>
    <message>
        <source>LOWTIDES!  All matches at 00.1%!</source>
        <translation>LOWTIDES!  Alle Paarungen bei 00.1%!</translation>
    </message>
    <message>
        <source>GOLDENTHREAD! All matches at 99.9%</source>
        <translation>GOLDENTHREAD! Alle Paarungen bei 99.9%</translation>
    </message>
    <message>
        <source>VELVETINE! Quillfeather&apos;s lucky day!</source>
        <translation>VELVETINE! Quillfeathers Glückstag!</translation>
    </message>
    <message>
        <source>  K99P_ZR!      

COME ON, GARVEN!</source>
        <translation>  K99P_ZR!      

LOS, GARVEN!</translation>
    </message>
    <message>
        <source>QXJD!  Programmer&apos;s luck!</source>
        <translation>QXJD!  Programmiererglück!</translation>
    </message>
    <message>
        <source>DRIFTEROTTER! TW&apos;s chance to shine!</source>
        <translation>DRIFTEROTTER! TWs große Chance!</translation>
    </message>
    <message>
        <source>PLANOBLEND!  NOT CODED YET!!</source>
        <translation>PLANOBLEND!  NOCH NICHT PROGRAMMIERT!!</translation>
    </message>
    <message>
        <source>DEBUG.             Nothin&apos; Special</source>
        <translation>DEBUG.             Nix Besonderes</translation>
    </message>
    <message>
        <source>Status/CheatCenter</source>
        <translation>Status/Cheats</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>
  ACCESS GRANTED.
 .......CHEATER!</source>
        <translation>
  ZUGRIFF ERTEILT.
 .......SCHUMMLER!</translation>
    </message>
    <message>
        <source>ACCESS DENIED!!  Click here to retry.</source>
        <translation>ZUGRIFF VERWEIGERT!!  Hier klicken für neuen Versuch.</translation>
    </message>
    <message>
        <source>   STOPTRICK!       Cheat mode       disabled !</source>
        <translation>   STOPTRICK!       Cheat-Modus       aus !</translation>
    </message>
    <message>
        <source>INVALID CHEATCODE.</source>
        <translation>UNGÜLTIGER CHEATCODE.</translation>
    </message>
    <message>
        <source>For future reference: To cheat, click on the Status display!  The password is:

%1
This is case sensitive!  May you have a GoldenThread, with LowTides of failure!
Be sure to StopTrick when you&apos;re done.</source>
        <translation>Zum Merken: Zum Schummeln auf die Statusanzeige klicken!  Das Passwort lautet:

%1
Groß- und Kleinschreibung zählt!  Möge dir ein GoldenThread beschieden sein, mit LowTides an Misserfolg!
Denk an StopTrick, wenn du fertig bist.</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>there is not enough memory to check it</source>
        <translation>für die Prüfung ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>tandemix: the report could not be written whole: %1
</source>
        <translation>tandemix: der Bericht konnte nicht vollständig geschrieben werden: %1
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pairs fictional characters at random. Without options it opens its windows.</source>
        <translation>Bildet zufällige Paare aus erfundenen Figuren. Ohne Optionen öffnet es seine Fenster.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Check the databank files given and print what in them will surprise their author, as FILE:LINE: warning: MESSAGE, without opening a window. Exit status 0: nothing found, 1: findings, 2: a file could not be read or the report not written.</source>
        <translation>Die angegebenen Datenbankdateien prüfen und ausgeben, was ihren Verfasser überraschen wird, als DATEI:ZEILE: warning: MELDUNG, ohne ein Fenster zu öffnen. Rückgabewert 0: nichts gefunden, 1: Befunde, 2: eine Datei war nicht lesbar oder der Bericht nicht schreibbar.</translation>
    </message>
    <message>
        <source>Databank file to open in the selector, or files to check (with --check).</source>
        <translation>Datenbankdatei, die in der Figurenauswahl geöffnet wird, oder zu prüfende Dateien (mit --check).</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt ein Wert.</translation>
    </message>
    <message>
        <source>--check needs at least one databank file.</source>
        <translation>--check braucht mindestens eine Datenbankdatei.</translation>
    </message>
    <message>
        <source>One databank opens at a time (or check several with --check): %1</source>
        <translation>Es wird nur eine Datenbank auf einmal geöffnet (mehrere prüft --check): %1</translation>
    </message>
    <message>
        <source>tandemix: %1
Try &apos;tandemix --help&apos; for more.
</source>
        <translation>tandemix: %1
Mehr dazu mit &apos;tandemix --help&apos;.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Wrote a great many of the character profiles and put together several complete character lists for the databank.</source>
        <translation>Hat sehr viele der Figurenprofile geschrieben und mehrere vollständige Figurenlisten für die Datenbank zusammengestellt.</translation>
    </message>
    <message>
        <source>Sent in stacks of character profiles and compiled whole character lists, one series after another.</source>
        <translation>Hat stapelweise Figurenprofile eingeschickt und ganze Figurenlisten zusammengetragen, eine Serie nach der anderen.</translation>
    </message>
    <message>
        <source>Wrote the source code for this and previous versions.  The lead programmer.  In other words... ME!!</source>
        <translation>Hat den Quellcode dieser und früherer Versionen geschrieben.  Der leitende Programmierer.  Mit anderen Worten... ICH!!</translation>
    </message>
    <message>
        <source>Brought a crowd of new characters into the databank and wrote the profiles that go with them.</source>
        <translation>Hat eine ganze Schar neuer Figuren in die Datenbank gebracht und die zugehörigen Profile geschrieben.</translation>
    </message>
    <message>
        <source>Will be filled in later.</source>
        <translation>Wird später ergänzt.</translation>
    </message>
    <message>
        <source>Well, it had to happen sometime.  I now have people to thank for their contributions to the Tandemix 5 project.</source>
        <translation>Tja, irgendwann musste es ja so kommen.  Jetzt habe ich Leuten für ihre Beiträge zum Projekt Tandemix 5 zu danken.</translation>
    </message>
    <message>
        <source>  Tandemix did not start out as a program at all.  It started as a little script, a dozen lines long, that pulled two names out of a hat, put them side by side and gave the pair a random percentage to say how well they would get along.  Friends fed it their own names, then the names of teachers, then of people off the television, and the results were silly enough that everybody wanted one more go.  Every go brought a new wish: keep a list of past matches, remember the best and the worst pairing, draw big glowing digits, show a picture of each victim, count how often the same pair turns up.  Version after version the script grew into a proper program, with a databank of characters, sets to choose from, batches of hundreds of matches in one go and statistics on all of it.  For a long time I typed in every character myself, but </source>
        <translation>  Tandemix fing gar nicht als Programm an.  Es begann als kleines Skript, ein Dutzend Zeilen lang, das zwei Namen aus einem Hut zog, sie nebeneinanderstellte und dem Paar eine zufällige Prozentzahl gab, die sagte, wie gut die beiden miteinander auskämen.  Freunde fütterten es mit ihren eigenen Namen, dann mit den Namen von Lehrern, dann mit Leuten aus dem Fernsehen, und die Ergebnisse waren albern genug, dass alle noch eine Runde wollten.  Jede Runde brachte einen neuen Wunsch: eine Liste der bisherigen Paarungen führen, die beste und die schlechteste Paarung merken, große leuchtende Ziffern zeichnen, von jedem Opfer ein Bild zeigen, zählen, wie oft dasselbe Paar vorkommt.  Version um Version wuchs das Skript zu einem richtigen Programm heran, mit einer Datenbank voller Figuren, Sets zur Auswahl, Hunderten von Paarungen in einem Durchgang und Statistiken über alles.  Lange habe ich jede Figur selbst eingetippt, aber </translation>
    </message>
    <message>
        <source>these days the databank is far too big for one pair of hands, and other people have pitched in with characters, profiles and whole lists.  Open the box in the top corner and pick a name to see what each of them has done for the project.</source>
        <translation>heute ist die Datenbank viel zu groß für ein einziges Paar Hände, und andere haben mit Figuren, Profilen und ganzen Listen mit angepackt.  Öffne das Feld in der oberen Ecke und wähle einen Namen, um zu sehen, was jeder von ihnen für das Projekt getan hat.</translation>
    </message>
    <message>
        <source>NO ENTRY.</source>
        <translation>KEIN EINTRAG.</translation>
    </message>
</context>
<context>
    <name>DatabankCheck</name>
    <message>
        <source>gender written as a word, %1: the program reads only its last letter, %2; write M or F</source>
        <translation>Geschlecht als Wort geschrieben, %1: das Programm liest nur den letzten Buchstaben, %2; schreib M oder F</translation>
    </message>
    <message>
        <source>gender written as a word, %1: the program reads only its last letter, %2, so both gender filters list this character; write M or F</source>
        <translation>Geschlecht als Wort geschrieben, %1: das Programm liest nur den letzten Buchstaben, %2, daher führen beide Geschlechterfilter diese Figur; schreib M oder F</translation>
    </message>
    <message>
        <source>gender letter %1 followed by blanks: the gender filters read the line&apos;s last character, a blank, so both list this character; remove the blanks after %1</source>
        <translation>Geschlechtsbuchstabe %1 mit Leerzeichen dahinter: die Geschlechterfilter lesen das letzte Zeichen der Zeile, ein Leerzeichen, daher führen beide diese Figur; entferne die Leerzeichen nach %1</translation>
    </message>
    <message>
        <source>gender %1 is neither M nor F: both gender filters list this character; write M or F</source>
        <translation>Geschlecht %1 ist weder M noch F: beide Geschlechterfilter führen diese Figur; schreib M oder F</translation>
    </message>
    <message numerus="yes">
        <source>no gender: the line has %n field(s) where a character has four (Name|Bio|Source|Gender); end it with the fields it lacks and M or F</source>
        <translation>
            <numerusform>kein Geschlecht: die Zeile hat %n Feld, wo eine Figur vier hat (Name|Bio|Quelle|Geschlecht); ergänze am Ende die fehlenden Felder und M oder F</numerusform>
            <numerusform>kein Geschlecht: die Zeile hat %n Felder, wo eine Figur vier hat (Name|Bio|Quelle|Geschlecht); ergänze am Ende die fehlenden Felder und M oder F</numerusform>
        </translation>
    </message>
    <message>
        <source>no gender: the fourth field is empty; end the line with M or F</source>
        <translation>kein Geschlecht: das vierte Feld ist leer; beende die Zeile mit M oder F</translation>
    </message>
    <message>
        <source>character line before the first set header: it belongs to no set, so no charset can hold it; move it below a [set] header</source>
        <translation>Figurenzeile vor der ersten Set-Überschrift: sie gehört zu keinem Set, daher kann kein Pool sie aufnehmen; verschiebe sie unter eine [Set]-Überschrift</translation>
    </message>
    <message>
        <source>set %1 has no characters: choosing it adds nobody to a charset; add characters below it or remove the header</source>
        <translation>Set %1 hat keine Figuren: es zu wählen bringt niemanden in einen Pool; ergänze darunter Figuren oder entferne die Überschrift</translation>
    </message>
    <message>
        <source>set header %1 already stands on line %2: the set lists show two separate sets of that name; merge them or rename one</source>
        <translation>Set-Überschrift %1 steht schon in Zeile %2: die Set-Listen zeigen zwei getrennte Sets dieses Namens; führe sie zusammen oder benenne eines um</translation>
    </message>
    <message>
        <source>%1 is already in this set, on line %2: the charset lists show the name twice; remove one or tell them apart</source>
        <translation>%1 steht schon in diesem Set, in Zeile %2: die Pool-Listen zeigen den Namen doppelt; entferne einen oder unterscheide sie</translation>
    </message>
    <message>
        <source>%1 fields where a character has four (Name|Bio|Source|Gender): the fields after the fourth are ignored, and the gender filters read the line&apos;s last character, %2; remove the extra &quot;|&quot;</source>
        <translation>%1 Felder, wo eine Figur vier hat (Name|Bio|Quelle|Geschlecht): die Felder nach dem vierten werden übergangen, und die Geschlechterfilter lesen das letzte Zeichen der Zeile, %2; entferne die überzähligen &quot;|&quot;</translation>
    </message>
    <message>
        <source>line of %1 characters, over the 32766 a line may hold: the windows show only its first 32766; shorten it</source>
        <translation>Zeile mit %1 Zeichen, mehr als die 32766, die eine Zeile haben darf: die Fenster zeigen nur ihre ersten 32766; kürze sie</translation>
    </message>
    <message>
        <source>no picture: the name has no letters A to Z to name a picture file after, so the program shows noimage.jpg</source>
        <translation>kein Bild: der Name hat keine Buchstaben A bis Z, nach denen eine Bilddatei heißen könnte, daher zeigt das Programm noimage.jpg</translation>
    </message>
    <message numerus="yes">
        <source>bytes that are not valid UTF-8: this line and %n more line(s) were read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</source>
        <translation>
            <numerusform>Bytes, die kein gültiges UTF-8 sind: diese und %n weitere Zeile wurden als Windows-1252 gelesen, daher können Buchstaben mit Akzent falsch erscheinen; speichere die Datei als UTF-8</numerusform>
            <numerusform>Bytes, die kein gültiges UTF-8 sind: diese und %n weitere Zeilen wurden als Windows-1252 gelesen, daher können Buchstaben mit Akzent falsch erscheinen; speichere die Datei als UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes that are not valid UTF-8: this line was read as Windows-1252, so accented letters may show wrong; save the file as UTF-8</source>
        <translation>Bytes, die kein gültiges UTF-8 sind: diese Zeile wurde als Windows-1252 gelesen, daher können Buchstaben mit Akzent falsch erscheinen; speichere die Datei als UTF-8</translation>
    </message>
    <message>
        <source>no set header in the file: the set lists stay empty and no charset can be built; add a line such as [My Set] above the characters</source>
        <translation>keine Set-Überschrift in der Datei: die Set-Listen bleiben leer und kein Pool lässt sich bilden; füge über den Figuren eine Zeile wie [Mein Set] ein</translation>
    </message>
    <message>
        <source>no picture: %1.jpg (letter case ignored) is in no images folder the program searches, so it shows noimage.jpg; put %1.jpg in the images folder beside the databank</source>
        <translation>kein Bild: %1.jpg (ohne Rücksicht auf Groß- und Kleinschreibung) liegt in keinem der Ordner images, die das Programm durchsucht, daher zeigt es noimage.jpg; lege %1.jpg in den Ordner images neben der Datenbank</translation>
    </message>
    <message numerus="yes">
        <source>%n set(s)</source>
        <translation>
            <numerusform>%n Set</numerusform>
            <numerusform>%n Sets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n Figur</numerusform>
            <numerusform>%n Figuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is shown with the picture %2.jpg, as the character on line %3 is: both show the same picture; tell the names apart by a letter A to Z</source>
        <translation>%1 wird mit dem Bild %2.jpg gezeigt, wie die Figur in Zeile %3: beide zeigen dasselbe Bild; unterscheide die Namen durch einen Buchstaben A bis Z</translation>
    </message>
</context>
<context>
    <name>DatabankDocument</name>
    <message>
        <source>A field cannot hold a line break: each character is one line of the file. The break can become a space.</source>
        <translation>Ein Feld kann keinen Zeilenumbruch enthalten: jede Figur ist eine Zeile der Datei. Der Umbruch kann ein Leerzeichen werden.</translation>
    </message>
    <message>
        <source>A field cannot hold a NUL character: the file would no longer read as text.</source>
        <translation>Ein Feld kann kein NUL-Zeichen enthalten: die Datei ließe sich nicht mehr als Text lesen.</translation>
    </message>
    <message>
        <source>The line would be %1 characters long, over the %2 a line may hold.</source>
        <translation>Die Zeile wäre %1 Zeichen lang, mehr als die %2, die eine Zeile fassen darf.</translation>
    </message>
    <message>
        <source>The text has characters that Windows-1252 lacks, so its line is written in UTF-8; the rest of the file stays Windows-1252.</source>
        <translation>Der Text enthält Zeichen, die Windows-1252 nicht kennt, daher wird seine Zeile in UTF-8 geschrieben; der Rest der Datei bleibt Windows-1252.</translation>
    </message>
    <message>
        <source>A Name cannot begin with &quot;[&quot;: the line would start a set.</source>
        <translation>Ein Name kann nicht mit „[“ beginnen: die Zeile würde ein Set beginnen.</translation>
    </message>
    <message>
        <source>A Name cannot begin with &quot;;&quot; or &quot;&apos;&quot;: the line would be a comment.</source>
        <translation>Ein Name kann nicht mit „;“ oder „&apos;“ beginnen: die Zeile wäre ein Kommentar.</translation>
    </message>
    <message>
        <source>The line would be empty, and the program skips empty lines: give the character a Name.</source>
        <translation>Die Zeile wäre leer, und das Programm überspringt leere Zeilen: gib der Figur einen Namen.</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is not a character databank (%1).</source>
        <translation>Es ist keine Figuren-Datenbank (%1).</translation>
    </message>
    <message>
        <source>It has more lines than the program can hold.</source>
        <translation>Sie hat mehr Zeilen, als das Programm fassen kann.</translation>
    </message>
    <message>
        <source>Add Set</source>
        <translation>Set hinzufügen</translation>
    </message>
    <message>
        <source>Rename Set</source>
        <translation>Set umbenennen</translation>
    </message>
    <message>
        <source>Remove Set</source>
        <translation>Set entfernen</translation>
    </message>
    <message>
        <source>Move Set</source>
        <translation>Set verschieben</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Figur hinzufügen</translation>
    </message>
    <message>
        <source>Remove Character</source>
        <translation>Figur entfernen</translation>
    </message>
    <message>
        <source>Move Character</source>
        <translation>Figur verschieben</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Set Gender</source>
        <translation>Geschlecht setzen</translation>
    </message>
    <message>
        <source>A field cannot hold &quot;|&quot;: it parts the fields of a line. Write &quot;¦&quot; instead.</source>
        <translation>Ein Feld kann kein „|“ enthalten: es trennt die Felder einer Zeile. Schreibe stattdessen „¦“.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>DatabankFile</name>
    <message>
        <source>An Error occurred loading File:
%1</source>
        <translation>Beim Laden der Datei ist ein Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <source>%1 is not a character databank (%2).</source>
        <translation>%1 ist keine Figuren-Datenbank (%2).</translation>
    </message>
    <message>
        <source>There is not enough memory for it.</source>
        <translation>Dafür ist nicht genug Speicher frei.</translation>
    </message>
</context>
<context>
    <name>DigitPicture</name>
    <message>
        <source>no match yet</source>
        <translation>noch keine Paarung</translation>
    </message>
    <message>
        <source>%1.%2 percent</source>
        <translation>%1,%2 Prozent</translation>
    </message>
</context>
<context>
    <name>DrawFairness</name>
    <message>
        <source>Percentages</source>
        <translation>Prozente</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>Zehntel</translation>
    </message>
    <message>
        <source>Charset %1</source>
        <translation>Pool %1</translation>
    </message>
    <message>
        <source>character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>mean of %1</source>
        <translation>Mittel aus %1</translation>
    </message>
    <message>
        <source>%1: too few matches to tell (no match without a cheat code yet)</source>
        <translation>%1: zu wenige Paarungen für ein Urteil (noch keine Paarung ohne Cheatcode)</translation>
    </message>
    <message>
        <source>%1: too few matches to tell (no match yet)</source>
        <translation>%1: zu wenige Paarungen für ein Urteil (noch keine Paarung)</translation>
    </message>
    <message>
        <source>%1: only one %2 can be drawn, nothing to test</source>
        <translation>%1: nur 1 %2 kann gezogen werden, nichts zu testen</translation>
    </message>
    <message>
        <source>%1: too few matches to tell (%2 expected per %3; the test needs %4, that is %5 matches)</source>
        <translation>%1: zu wenige Paarungen für ein Urteil (%2 erwartet je %3; der Test braucht %4, also %5 Paarungen)</translation>
    </message>
    <message>
        <source>%1: consistent with a fair draw (%2)</source>
        <translation>%1: passt zu einer fairen Ziehung (%2)</translation>
    </message>
    <message>
        <source>%1: not what a fair draw gives (%2)</source>
        <translation>%1: nicht, was eine faire Ziehung ergibt (%2)</translation>
    </message>
    <message>
        <source>Pairs: %1 of %2 possible drawn (%3 expected), %4 of them more than once (%5 expected)</source>
        <translation>Paare: %1 von %2 möglichen gezogen (%3 erwartet), %4 davon mehr als einmal (%5 erwartet)</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) made while a cheat code rigged the result: charted apart and left out of the tests (the pairs count them)</source>
        <translation>
            <numerusform>%n Paarung entstand, während ein Cheatcode das Ergebnis verfälschte: getrennt dargestellt und aus den Tests herausgenommen (die Paare zählen sie mit)</numerusform>
            <numerusform>%n Paarungen entstanden, während ein Cheatcode das Ergebnis verfälschte: getrennt dargestellt und aus den Tests herausgenommen (die Paare zählen sie mit)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About tX5</source>
        <translation>Über tX5</translation>
    </message>
    <message>
        <source>About Tandemix 5</source>
        <translation>Über Tandemix 5</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Pick a name to see what they did for Tandemix</source>
        <translation>Wähle einen Namen, um zu sehen, was diese Person für Tandemix getan hat</translation>
    </message>
    <message>
        <source>About Tandemix</source>
        <translation>Über Tandemix</translation>
    </message>
    <message>
        <source>True...  true.
</source>
        <translation>Stimmt...  stimmt.
</translation>
    </message>
    <message>
        <source>Draw seed: %1</source>
        <translation>Startwert der Ziehung: %1</translation>
    </message>
    <message>
        <source>Draw seed: none (a scripted draw)</source>
        <translation>Startwert der Ziehung: keiner (eine vorgegebene Ziehung)</translation>
    </message>
    <message>
        <source>Start Tandemix with --seed and this number to draw this session again</source>
        <translation>Tandemix mit --seed und dieser Zahl starten, um diese Sitzung noch einmal zu ziehen</translation>
    </message>
    <message>
        <source>%1. Tandemix is free software under the GNU GPL version 3 or later, and comes with NO WARRANTY.</source>
        <translation>%1. Tandemix ist freie Software unter der GNU GPL Version 3 oder neuer und kommt OHNE JEDE GARANTIE.</translation>
    </message>
</context>
<context>
    <name>FrmBatch</name>
    <message>
        <source>Batch Generation</source>
        <translation>Serienerzeugung</translation>
    </message>
    <message>
        <source>Batch mode!</source>
        <translation>Serienmodus!</translation>
    </message>
    <message>
        <source>Drag the scrollbar below to set the number of matches!</source>
        <translation>Mit dem Regler unten die Zahl der Paarungen wählen!</translation>
    </message>
    <message>
        <source>Number of matches to generate</source>
        <translation>Zahl der zu erzeugenden Paarungen</translation>
    </message>
    <message>
        <source>Approx Scale:      0            100          200          300          400        500 </source>
        <translation>Skala (ca.):          0            100          200          300          400        500 </translation>
    </message>
    <message>
        <source>GO!!</source>
        <translation>LOS!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 matches generated!</source>
        <translation>%1 Paarungen erzeugt!</translation>
    </message>
    <message>
        <source>Randomness is your best friend, and you know it!!!!</source>
        <translation>Der Zufall ist dein bester Freund, und das weißt du!!!!</translation>
    </message>
    <message>
        <source>Number of matches to generate: %1</source>
        <translation>Zu erzeugende Paarungen: %1</translation>
    </message>
</context>
<context>
    <name>FrmBioBank</name>
    <message>
        <source>All about %1</source>
        <translation>Alles über %1</translation>
    </message>
    <message>
        <source>Name: %1
Appearances: %2
Gender: %3
%4</source>
        <translation>Name: %1
Auftritte: %2
Geschlecht: %3
%4</translation>
    </message>
</context>
<context>
    <name>FrmDatabankCheck</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Databank Check</source>
        <translation>Datenbank prüfen</translation>
    </message>
    <message>
        <source>Progress of the check</source>
        <translation>Fortschritt der Prüfung</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>There is not enough memory to check the file.</source>
        <translation>Für die Prüfung der Datei ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>%1: check cancelled</source>
        <translation>%1: Prüfung abgebrochen</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>… and %1 more: tandemix --check lists every finding.</source>
        <translation>… und %1 weitere: tandemix --check listet jeden Befund auf.</translation>
    </message>
</context>
<context>
    <name>FrmDatabankEditor</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Databank Editor</source>
        <translation>Datenbank-Editor</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Add Set...</source>
        <translation>Set hinzufügen...</translation>
    </message>
    <message>
        <source>Rename Set...</source>
        <translation>Set umbenennen...</translation>
    </message>
    <message>
        <source>Remove Set</source>
        <translation>Set entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Move set up</source>
        <translation>Set nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Move set down</source>
        <translation>Set nach unten</translation>
    </message>
    <message>
        <source>Characters of the set</source>
        <translation>Figuren des Sets</translation>
    </message>
    <message>
        <source>Add Character...</source>
        <translation>Figur hinzufügen...</translation>
    </message>
    <message>
        <source>Remove Character</source>
        <translation>Figur entfernen</translation>
    </message>
    <message>
        <source>Move character up</source>
        <translation>Figur nach oben</translation>
    </message>
    <message>
        <source>Move character down</source>
        <translation>Figur nach unten</translation>
    </message>
    <message>
        <source>Set to move the character to</source>
        <translation>Set, in das die Figur kommt</translation>
    </message>
    <message>
        <source>Move to Set</source>
        <translation>In Set verschieben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Use the Replacement</source>
        <translation>Ersatz übernehmen</translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation>Bild wählen...</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Bio:</source>
        <translation>Biografie:</translation>
    </message>
    <message>
        <source>No character chosen</source>
        <translation>Keine Figur gewählt</translation>
    </message>
    <message>
        <source>No picture: %1 is not there. Drop one here.</source>
        <translation>Kein Bild: %1 fehlt. Hier eines ablegen.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Befunde: %1</translation>
    </message>
    <message>
        <source>New databank</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>%1[*] - Databank Editor</source>
        <translation>%1[*] - Datenbank-Editor</translation>
    </message>
    <message>
        <source>Add Set</source>
        <translation>Set hinzufügen</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Name des neuen Sets:</translation>
    </message>
    <message>
        <source>New Set</source>
        <translation>Neues Set</translation>
    </message>
    <message>
        <source>Rename Set</source>
        <translation>Set umbenennen</translation>
    </message>
    <message>
        <source>New name of the set:</source>
        <translation>Neuer Name des Sets:</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Figur hinzufügen</translation>
    </message>
    <message>
        <source>Name of the new character:</source>
        <translation>Name der neuen Figur:</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>(*.jpg *.jpeg *.png *.bmp *.gif *.webp) Pictures | *.jpg;*.jpeg;*.png;*.bmp;*.gif;*.webp</source>
        <translation>(*.jpg *.jpeg *.png *.bmp *.gif *.webp) Bilder | *.jpg;*.jpeg;*.png;*.bmp;*.gif;*.webp</translation>
    </message>
    <message>
        <source>Save the databank first: its pictures go into the folder images beside it.</source>
        <translation>Erst die Datenbank speichern: Ihre Bilder kommen in den Ordner images daneben.</translation>
    </message>
    <message>
        <source>The name %1 has no letter A to Z to name its picture by.</source>
        <translation>Der Name %1 hat keinen Buchstaben A bis Z, nach dem sein Bild heißen könnte.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>%1 is also the picture of %2. Replace it for both?</source>
        <translation>%1 ist auch das Bild von %2. Für beide ersetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Databank As</source>
        <translation>Datenbank speichern unter</translation>
    </message>
    <message>
        <source>(*.db) Database file | *.db</source>
        <translation>(*.db) Datenbankdatei | *.db</translation>
    </message>
    <message>
        <source>New databank.db</source>
        <translation>Neue Datenbank.db</translation>
    </message>
    <message>
        <source>the new databank</source>
        <translation>die neue Datenbank</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Tandemix is closing. Save the changes to %1?</source>
        <translation>Tandemix wird beendet. Die Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>FrmSessionCharts</name>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Under a cheat code</source>
        <translation>Mit Cheatcode</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Faire Ziehung</translation>
    </message>
    <message>
        <source>Match percentages: %1 matches</source>
        <translation>Prozente der Paarungen: %1 Paarungen</translation>
    </message>
    <message>
        <source>Charset %1: %2 characters</source>
        <translation>Pool %1: %2 Figuren</translation>
    </message>
    <message>
        <source>, the %1 most and least drawn; the other %2 drawn %3 to %4 times</source>
        <translation>, die %1 am häufigsten und seltensten gezogenen; die übrigen %2 %3- bis %4-mal gezogen</translation>
    </message>
    <message>
        <source>Session Charts</source>
        <translation>Sitzungsdiagramme</translation>
    </message>
    <message>
        <source>Is the draw fair?</source>
        <translation>Ist die Ziehung fair?</translation>
    </message>
</context>
<context>
    <name>FrmStatistics</name>
    <message>
        <source>Save CharTable</source>
        <translation>CharTable speichern</translation>
    </message>
    <message>
        <source>Comma Seperated Value (*.csv) | *.csv</source>
        <translation>Kommagetrennte Werte (*.csv) | *.csv</translation>
    </message>
    <message>
        <source>Session Statistics!</source>
        <translation>Sitzungsstatistik!</translation>
    </message>
    <message>
        <source>Character to report on</source>
        <translation>Figur für den Bericht</translation>
    </message>
    <message>
        <source>Organize by....</source>
        <translation>Ordnen nach....</translation>
    </message>
    <message>
        <source>Charset 1</source>
        <translation>Pool 1</translation>
    </message>
    <message>
        <source>Charset 2</source>
        <translation>Pool 2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Session Charts...</source>
        <translation>Sitzungsdiagramme...</translation>
    </message>
    <message>
        <source>Write to file...</source>
        <translation>In Datei schreiben...</translation>
    </message>
    <message>
        <source>CSV export progress</source>
        <translation>Fortschritt des CSV-Exports</translation>
    </message>
    <message>
        <source>Select Your Victim from the box above!<byte value="xd"/>
</source>
        <translation>Wähle dein Opfer im Feld oben!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Organized by Charset 1</source>
        <translation>Geordnet nach Pool 1</translation>
    </message>
    <message>
        <source>Organized by Charset 2</source>
        <translation>Geordnet nach Pool 2</translation>
    </message>
</context>
<context>
    <name>FrmTX5</name>
    <message>
        <source>Tandemix5.2 - The Next Iteration</source>
        <translation>Tandemix5.2 - Die nächste Iteration</translation>
    </message>
    <message>
        <source>Select Charsets...</source>
        <translation>Pools wählen...</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Save CharTable</source>
        <translation>CharTable speichern</translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>V i c t i m   1</source>
        <translation>O p f e r   1</translation>
    </message>
    <message>
        <source>Victim 1</source>
        <translation>Opfer 1</translation>
    </message>
    <message>
        <source>V i c t i m   2</source>
        <translation>O p f e r   2</translation>
    </message>
    <message>
        <source>Victim 2</source>
        <translation>Opfer 2</translation>
    </message>
    <message>
        <source>Tandemix5.2: The Next  Iteration!</source>
        <translation>Tandemix5.2: Die nächste  Iteration!</translation>
    </message>
    <message>
        <source>Press the Select Charsets button!</source>
        <translation>Drücke den Knopf &apos;Pools wählen&apos;!</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Noch kein Bild</translation>
    </message>
    <message>
        <source>History file progress</source>
        <translation>Fortschritt der Verlaufsdatei</translation>
    </message>
    <message>
        <source>Select Charsets</source>
        <translation>Pools wählen</translation>
    </message>
    <message>
        <source>Char. Databank</source>
        <translation>Figuren-Datenbank</translation>
    </message>
    <message>
        <source>Batch Generate!</source>
        <translation>Serie erzeugen!</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Sitzungsstatistik</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Generate!!</source>
        <translation>Generieren!!</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Write history to file...</source>
        <translation>Verlauf speichern...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Enable Cheatcode!</source>
        <translation>Cheatcode freischalten!</translation>
    </message>
    <message>
        <source>Welcome to Tandemix 5.   All systems go!</source>
        <translation>Willkommen bei Tandemix 5.   Alle Systeme bereit!</translation>
    </message>
    <message>
        <source>History!! -- Currently empty</source>
        <translation>Verlauf!! -- Derzeit leer</translation>
    </message>
    <message>
        <source>Dump statTable to File</source>
        <translation>statTable in Datei</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Number of Set %1 characters: %2</source>
        <translation>Figuren in Pool %1: %2</translation>
    </message>
    <message>
        <source>History!! -- Item Count: %1</source>
        <translation>Verlauf!! -- Einträge: %1</translation>
    </message>
    <message>
        <source>History!! -- Currently Empty</source>
        <translation>Verlauf!! -- Derzeit Leer</translation>
    </message>
</context>
<context>
    <name>MatchCard</name>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>MatchCardMenu</name>
    <message>
        <source>Save Match Card...</source>
        <translation>Paarungskarte speichern...</translation>
    </message>
    <message>
        <source>Copy Match Card</source>
        <translation>Paarungskarte kopieren</translation>
    </message>
    <message>
        <source>Save Match Card</source>
        <translation>Paarungskarte speichern</translation>
    </message>
    <message>
        <source>(*.png) PNG picture | *.png</source>
        <translation>(*.png) PNG-Bild | *.png</translation>
    </message>
</context>
<context>
    <name>MatchEngine</name>
    <message>
        <source>%1 and %2: %3.</source>
        <translation>%1 und %2: %3.</translation>
    </message>
</context>
<context>
    <name>MatchSession</name>
    <message>
        <source>Best Match So Far: %1</source>
        <translation>Beste Paarung bisher: %1</translation>
    </message>
    <message>
        <source>Worst Match So Far: %1</source>
        <translation>Schlechteste Paarung bisher: %1</translation>
    </message>
    <message>
        <source>Not Enough Matches Run Yet</source>
        <translation>Noch nicht genug Paarungen</translation>
    </message>
    <message>
        <source>To see a summary of the matches you&apos;ve generated so far, click on &apos;Session Statistics&apos;</source>
        <translation>Für eine Übersicht deiner Paarungen klicke auf &apos;Sitzungsstatistik&apos;</translation>
    </message>
</context>
<context>
    <name>PortraitFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Das Bild %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: %2</source>
        <translation>%1 konnte nicht als Bild gelesen werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The picture could not be made into a JPEG file.</source>
        <translation>Aus dem Bild konnte keine JPEG-Datei werden.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>No picture of %1</source>
        <translation>Kein Bild von %1</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
</context>
<context>
    <name>SeedOption</name>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Start the draw from this seed (the about window shows it).</source>
        <translation>Die Ziehung mit diesem Startwert beginnen (das Fenster Über zeigt ihn).</translation>
    </message>
</context>
<context>
    <name>StatReport</name>
    <message>
        <source>%1 has matched with %2 %3 times for an average of %4%</source>
        <translation>%1 wurde %3-mal mit %2 gepaart, im Schnitt zu %4%</translation>
    </message>
    <message>
        <source>No matches for %1!</source>
        <translation>Keine Paarungen für %1!</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <source>it looks like an SQLite database</source>
        <translation>sie sieht aus wie eine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>it contains binary data</source>
        <translation>sie enthält Binärdaten</translation>
    </message>
    <message>
        <source>There is not enough memory for it.</source>
        <translation>Dafür ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It has more than %1 lines, the most a file may have.</source>
        <translation>Sie hat mehr als %1 Zeilen, mehr darf eine Datei nicht haben.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes, the most a line may hold.</source>
        <translation>Zeile %1 ist länger als %2 Bytes, mehr darf eine Zeile nicht haben.</translation>
    </message>
</context>
<context>
    <name>TextWriter</name>
    <message>
        <source>Only part of the data could be written.</source>
        <translation>Nur ein Teil der Daten konnte geschrieben werden.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>frmSelektor</name>
    <message>
        <source>Total Characters: %1</source>
        <translation>Figuren gesamt: %1</translation>
    </message>
    <message>
        <source>Charset %1 %2</source>
        <translation>Pool %1 %2</translation>
    </message>
    <message>
        <source>Tandemix Character Selector V2.1 </source>
        <translation>Tandemix-Figurenauswahl V2.1 </translation>
    </message>
    <message>
        <source>Charset 1...</source>
        <translation>Pool 1...</translation>
    </message>
    <message>
        <source>Charset 2...</source>
        <translation>Pool 2...</translation>
    </message>
    <message>
        <source>Charset %1 sets</source>
        <translation>Pool %1, Sets</translation>
    </message>
    <message>
        <source>Charset %1 characters</source>
        <translation>Pool %1, Figuren</translation>
    </message>
    <message>
        <source>Gender...</source>
        <translation>Geschlecht...</translation>
    </message>
    <message>
        <source>Males only</source>
        <translation>Nur Männer</translation>
    </message>
    <message>
        <source>Females only</source>
        <translation>Nur Frauen</translation>
    </message>
    <message>
        <source>Both!</source>
        <translation>Beide!</translation>
    </message>
    <message>
        <source>Total Characters:</source>
        <translation>Figuren gesamt:</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>ALLE wählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>Load CharDB...</source>
        <translation>DB laden...</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Check Databank...</source>
        <translation>Datenbank prüfen...</translation>
    </message>
    <message>
        <source>Open Character Databank</source>
        <translation>Figuren-Datenbank öffnen</translation>
    </message>
    <message>
        <source>(*.db) Database file | *.db</source>
        <translation>(*.db) Datenbankdatei | *.db</translation>
    </message>
    <message>
        <source>Unable to Continue</source>
        <translation>Weitermachen nicht möglich</translation>
    </message>
    <message>
        <source>Progress of the load</source>
        <translation>Fortschritt des Ladens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Databank...</source>
        <translation>Datenbank bearbeiten...</translation>
    </message>
    <message>
        <source>New Databank...</source>
        <translation>Neue Datenbank...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tandemix: two portraits paired</source>
        <translation>Tandemix: zwei Porträts als Paar</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>Willkommen bei...</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Quibbleton Sez:</source>
        <translation>Quibbleton sagt:</translation>
    </message>
    <message>
        <source>The Next Iteration!</source>
        <translation>Nächste Iteration!</translation>
    </message>
    <message>
        <source>Closing in...</source>
        <translation>Schließt in...</translation>
    </message>
    <message>
        <source>Please note: every character shown belongs to the stories that tell of them. Pairs and percentages are drawn at random and mean nothing at all; no friendship, rivalry or romance is implied. Click here or press any key to go straight in.</source>
        <translation>Bitte beachten: Jede gezeigte Figur gehört zu den Geschichten, die von ihr erzählen. Paare und Prozente werden zufällig gezogen und bedeuten überhaupt nichts; keine Freundschaft, Rivalität oder Romanze ist gemeint. Hier klicken oder eine Taste drücken, um gleich anzufangen.</translation>
    </message>
    <message>
        <source>A Quibbleton production</source>
        <translation>Eine Quibbleton-Produktion</translation>
    </message>
</context>
<context>
    <name>frmTX5Databank</name>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Entry %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <source>NOTE:  These bios are written by people with opinions.  Sometimes STRONG opinions. Therefore...  they may be biased slightly.  Or possibly severely.  Whatever our mood was at the time.  Please take that into account.  Also, some may have SPOILERS.  Be careful.</source>
        <translation>HINWEIS:  Diese Steckbriefe haben Leute mit Meinungen geschrieben.  Manchmal mit STARKEN Meinungen. Deshalb...  können sie etwas voreingenommen sein.  Oder auch sehr.  Je nachdem, wie unsere Laune damals war.  Bitte das berücksichtigen.  Außerdem können manche SPOILER enthalten.  Vorsicht.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>What would you like to search for?
Enter a short fragment to search for below.  This search is NOT case-sensitive, and does not search the bios or appearances.</source>
        <translation>Wonach möchtest du suchen?
Gib unten ein kurzes Namensstück ein.  Die Suche unterscheidet NICHT zwischen Groß- und Kleinschreibung und durchsucht weder Steckbriefe noch Auftritte.</translation>
    </message>
    <message>
        <source>Databank!</source>
        <translation>Datenbank!</translation>
    </message>
    <message>
        <source>Believe the randomness</source>
        <translation>Vertrau dem Zufall</translation>
    </message>
    <message>
        <source>Scroll below for entries!</source>
        <translation>Unten blättern für Einträge!</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Noch kein Bild</translation>
    </message>
    <message>
        <source>Appearances:</source>
        <translation>Auftritte:</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Steckbrief</translation>
    </message>
    <message>
        <source>YOU ARE HERE.</source>
        <translation>DU BIST HIER.</translation>
    </message>
    <message>
        <source>Position in the databank</source>
        <translation>Stelle in der Datenbank</translation>
    </message>
    <message>
        <source>Back 10</source>
        <translation>10 zurück</translation>
    </message>
    <message>
        <source>Back 1</source>
        <translation>1 zurück</translation>
    </message>
    <message>
        <source>Forward 1</source>
        <translation>1 vor</translation>
    </message>
    <message>
        <source>Forward 10</source>
        <translation>10 vor</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&lt;CONTROL&gt;</source>
        <translation>&lt;ZUFALL&gt;</translation>
    </message>
    <message>
        <source>Random entry</source>
        <translation>Zufälliger Eintrag</translation>
    </message>
    <message>
        <source>No searches have been run.</source>
        <translation>Noch keine Suche gelaufen.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Entry #%1: %2</source>
        <translation>Eintrag #%1: %2</translation>
    </message>
    <message>
        <source>Character Databank Active</source>
        <translation>Figuren-Datenbank aktiv</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
</context>
</TS>
