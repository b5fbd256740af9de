<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Bar</name>
    <message>
        <source>&amp;Create Batch</source>
        <translation>&amp;Stapel erstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Install To Directory:</source>
        <translation>Installieren in Verzeichnis:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Copying File . . .</source>
        <translation>Datei wird kopiert . . .</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Placardo Installing</source>
        <translation>Placardo wird installiert</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Symbol Type:</source>
        <translation>Symbolart:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Grundlinie:</translation>
    </message>
    <message>
        <source>&amp;Add Logo...</source>
        <translation>&amp;Logo hinzufügen...</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Insert size</source>
        <translation>Einlagengröße</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Print the test sheet on a sheet of inserts. Where a cross misses its
insert&apos;s corner, measure from the cross to the corner: X to the right,
Y down (to the left and up are negative), and enter them here.</source>
        <translation>Drucken Sie das Testblatt auf einen Bogen Einlagen. Wo ein Kreuz die Ecke
seiner Einlage verfehlt, messen Sie vom Kreuz bis zur Ecke: X nach rechts,
Y nach unten (nach links und oben negativ), und tragen Sie die Werte hier ein.</translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet</source>
        <translation>&amp;Testblatt drucken</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Choose Paper Print Position</source>
        <translation>Druckposition auf dem Papier wählen</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Position 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Position 4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter Paper Print Position</source>
        <translation>Druckposition auf dem Papier eingeben</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>Papierart</translation>
    </message>
    <message>
        <source>Orin Inserts</source>
        <translation>Orin-Einlagen</translation>
    </message>
    <message>
        <source>Seiko Legal</source>
        <translation>Seiko Legal</translation>
    </message>
    <message>
        <source>Set Cropped Lines</source>
        <translation>Schnittmarken drucken</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>Papierzufuhr</translation>
    </message>
    <message>
        <source>Paper Bin</source>
        <translation>Papierfach</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Manueller Einzug</translation>
    </message>
    <message>
        <source>Press Cancel to Abort</source>
        <translation>Zum Abbrechen auf „Abbrechen“ klicken</translation>
    </message>
    <message>
        <source>Select Batch Source</source>
        <translation>Quelle des Stapels wählen</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Verzeichnisse:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>Add the &amp;bleed, 1/6 inch each way</source>
        <translation>&amp;Beschnittzugabe, 1/6 Zoll je Seite</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>The first rows of the file:</source>
        <translation>Die ersten Zeilen der Datei:</translation>
    </message>
    <message>
        <source>The first row holds the column &amp;names</source>
        <translation>Die erste Zeile enthält die Spalten&amp;namen</translation>
    </message>
    <message>
        <source>&amp;Text lines of the design:</source>
        <translation>Text&amp;zeilen des Entwurfs:</translation>
    </message>
    <message>
        <source>&amp;Filled from:</source>
        <translation>&amp;Gefüllt aus:</translation>
    </message>
    <message>
        <source>P&amp;revious Sheet</source>
        <translation>&amp;Vorheriger Bogen</translation>
    </message>
    <message>
        <source>&amp;Next Sheet</source>
        <translation>&amp;Nächster Bogen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;All signs</source>
        <translation>&amp;Alle Schilder</translation>
    </message>
    <message>
        <source>&amp;Only signs:</source>
        <translation>&amp;Nur Schilder:</translation>
    </message>
    <message>
        <source>Only signs</source>
        <translation>Nur Schilder</translation>
    </message>
    <message>
        <source>as 3, 1-4,9 or 7- (to the end)</source>
        <translation>wie 3, 1-4,9 oder 7- (bis zum Ende)</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>&amp;Exemplare je Schild:</translation>
    </message>
    <message>
        <source>Co&amp;llate</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Mirror each insert, to print on its back</source>
        <translation>Jede Einlage spie&amp;geln, für den Druck auf der Rückseite</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Tasten:</translation>
    </message>
    <message>
        <source>The arrow keys move the selected element by 1/100 inch, with Shift by 1/10.
Escape ends a paste&apos;s placement.
In a batch, Page Down and Page Up step through the signs.</source>
        <translation>Die Pfeiltasten verschieben das ausgewählte Element um 1/100 Zoll, mit Umschalt um 1/10.
Escape bricht das Platzieren beim Einfügen ab.
In einem Stapel blättern Bild ab und Bild auf durch die Schilder.</translation>
    </message>
    <message>
        <source>The settings, the working files of batches and the logos are kept in:</source>
        <translation>Die Einstellungen, die Arbeitsdateien der Stapel und die Logos liegen in:</translation>
    </message>
    <message>
        <source>&amp;Manual Page</source>
        <translation>&amp;Handbuchseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Symbol Selection</source>
        <translation>Symbolauswahl</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Select Insert Size</source>
        <translation>Einlagengröße wählen</translation>
    </message>
    <message>
        <source>Page Alignment</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <source>Print Position</source>
        <translation>Druckposition</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Batch Source</source>
        <translation>Stapelquelle</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Columns of the CSV File</source>
        <translation>Spalten der CSV-Datei</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print Batch</source>
        <translation>Stapel drucken</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Placardo-Hilfe</translation>
    </message>
    <message>
        <source>Its characters are &amp;in:</source>
        <translation>&amp;Zeichenkodierung:</translation>
    </message>
    <message>
        <source>Your &amp;parts:</source>
        <translation>&amp;Ihre Einlagen:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>&amp;Insert:</source>
        <translation>&amp;Einlage:</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Raster:</translation>
    </message>
    <message>
        <source>O&amp;rigin:</source>
        <translation>&amp;Ursprung:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>Abs&amp;tand:</translation>
    </message>
    <message>
        <source>or &amp;Corners:</source>
        <translation>oder E&amp;cken:</translation>
    </message>
    <message>
        <source>Ra&amp;dius:</source>
        <translation>Ra&amp;dius:</translation>
    </message>
    <message>
        <source>gLabels &amp;file:</source>
        <translation>&amp;gLabels-Datei:</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Read &amp;Template</source>
        <translation>Vorlage &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>N&amp;ew Sign</source>
        <translation>&amp;Neues Schild</translation>
    </message>
    <message>
        <source>Encoding of the Data File</source>
        <translation>Zeichenkodierung der Datendatei</translation>
    </message>
    <message>
        <source>Custom Parts</source>
        <translation>Eigene Einlagen</translation>
    </message>
    <message>
        <source>Co&amp;lours, at most:</source>
        <translation>&amp;Farben, höchstens:</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>S&amp;tapel</translation>
    </message>
    <message>
        <source>&amp;New Batch...</source>
        <translation>&amp;Neuer Stapel...</translation>
    </message>
    <message>
        <source>&amp;Open Batch...</source>
        <translation>Stapel ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Batch</source>
        <translation>Stapel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save Batch As...</source>
        <translation>Stapel speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close Batch</source>
        <translation>Stapel sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Print Batch</source>
        <translation>Stapel &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Page &amp;Alignment...</source>
        <translation>Seiten&amp;ausrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit Placardo</source>
        <translation>Placardo &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>&amp;Rule</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;UnDo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit All</source>
        <translation>Alles &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>B&amp;old Italic</source>
        <translation>F&amp;ett kursiv</translation>
    </message>
    <message>
        <source>Fit to &amp;Insert</source>
        <translation>An &amp;Einlage anpassen</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Schild</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Fa&amp;rbe</translation>
    </message>
    <message>
        <source>&amp;Foreground</source>
        <translation>&amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrisch</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Placardo &amp;Help</source>
        <translation>Placardo-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Placardo</source>
        <translation>&amp;Über Placardo</translation>
    </message>
    <message>
        <source>&amp;UnDo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Custom &amp;Parts...</source>
        <translation>&amp;Eigene Einlagen...</translation>
    </message>
</context>
<context>
    <name>Placardo</name>
    <message>
        <source>No more signs!</source>
        <translation>Keine weiteren Schilder!</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Save Batch before closing?</source>
        <translation>Stapel vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Could not load format
The selected format was created for part:</source>
        <translation>Das Format konnte nicht geladen werden
Das gewählte Format wurde erstellt für die Einlage:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 holds no signs; it opens with a new sign.</source>
        <translation>%1 enthält keine Schilder; der Stapel beginnt mit einem neuen Schild.</translation>
    </message>
    <message>
        <source>The files opened last cannot be kept for the next start.

</source>
        <translation>Die zuletzt geöffneten Dateien können nicht für den nächsten Start gespeichert werden.

</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list of files opened last.</source>
        <translation>%1 ist nicht mehr vorhanden und wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Door and name plates, room numbers, notices and pictogram signs, designed on the screen and printed onto sheets of pre-cut inserts.</source>
        <translation>Tür- und Namensschilder, Raumnummern, Aushänge und Piktogrammschilder, am Bildschirm gestaltet und auf Bögen mit vorgestanzten Einlagen gedruckt.</translation>
    </message>
    <message>
        <source>About Placardo</source>
        <translation>Über Placardo</translation>
    </message>
    <message>
        <source>The %1 even at half its size.</source>
        <translation>Auch in halber Größe: %1.</translation>
    </message>
    <message>
        <source>The unit cannot be kept for the next start.

</source>
        <translation>Die Maßeinheit kann nicht für den nächsten Start gespeichert werden.

</translation>
    </message>
    <message>
        <source>No program on this computer shows manual pages. In a terminal, &quot;man placardo&quot; shows it.</source>
        <translation>Auf diesem Computer zeigt kein Programm Handbuchseiten an. In einem Terminal zeigt „man placardo“ die Seite.</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Placardo-Hilfe</translation>
    </message>
    <message>
        <source>This sign shows a logo that is not in this computer&apos;s logo library. It is drawn as an outlined box; add the logo to show it.</source>
        <translation>Dieses Schild zeigt ein Logo, das nicht in der Logo-Bibliothek dieses Computers ist. Es wird als umrandeter Kasten gezeichnet; fügen Sie das Logo hinzu, um es zu sehen.</translation>
    </message>
    <message>
        <source>Could not create more than 30 TEXT</source>
        <translation>Mehr als 30 Textzeilen sind nicht möglich</translation>
    </message>
    <message>
        <source>Could not create more than 10 SYMBOLS</source>
        <translation>Mehr als 10 Symbole sind nicht möglich</translation>
    </message>
    <message>
        <source>Could not create more than 5 RULES</source>
        <translation>Mehr als 5 Linien sind nicht möglich</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1. Set HOME, or PLACARDO_HOME to the directory that is to hold them.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1. Setzen Sie HOME oder PLACARDO_HOME auf das Verzeichnis, das sie aufnehmen soll.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Replace it with the batch in this editor?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit er geöffnet wurde. Durch den Stapel in diesem Editor ersetzen?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Save it as a batch file? No discards it; Cancel keeps it for the next start.</source>
        <translation>Als Stapeldatei speichern? „Nein“ verwirft ihn, „Abbrechen“ behält ihn für den nächsten Start.</translation>
    </message>
    <message>
        <source>Unsaved Batch</source>
        <translation>Ungespeicherter Stapel</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have lines that run past the insert as printed, the first: %1</source>
        <comment>%n sign has a line that runs past the insert as printed, the first: %1</comment>
        <translation>
            <numerusform>%n Schild hat eine Zeile, die im Druck über die Einlage hinausläuft, das erste: %1</numerusform>
            <numerusform>%n Schilder haben Zeilen, die im Druck über die Einlage hinauslaufen, das erste: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs for %1 was found in %2, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign for %1 was found in %2, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Ein ungespeicherter Stapel mit %n Schild für %1 wurde in %2 gefunden, hinterlassen von einem Editor, der ihn nicht geschlossen hat.</numerusform>
            <numerusform>Ein ungespeicherter Stapel mit %n Schildern für %1 wurde in %2 gefunden, hinterlassen von einem Editor, der ihn nicht geschlossen hat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs was found in %1, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign was found in %1, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>Ein ungespeicherter Stapel mit %n Schild wurde in %1 gefunden, hinterlassen von einem Editor, der ihn nicht geschlossen hat.</numerusform>
            <numerusform>Ein ungespeicherter Stapel mit %n Schildern wurde in %1 gefunden, hinterlassen von einem Editor, der ihn nicht geschlossen hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>No symbol</source>
        <translation>Kein Symbol</translation>
    </message>
    <message>
        <source>Can not make a logo of %1:</source>
        <translation>Aus %1 kann kein Logo werden:</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Sign #</source>
        <translation>Schild Nr. </translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Centered Point:</source>
        <translation>Mittelpunkt:</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Rechter Rand:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source>BaseLine:</source>
        <translation>Grundlinie:</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>bold italic</source>
        <translation>fett kursiv</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Unknown symbol</source>
        <translation>Unbekanntes Symbol</translation>
    </message>
    <message>
        <source>Text line %1: %2, %3, %4</source>
        <translation>Textzeile %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Symbol %1, %2 high</source>
        <translation>Symbol %1, %2 hoch</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>%1 wide, %2 high</source>
        <translation>%1 breit, %2 hoch</translation>
    </message>
    <message>
        <source>Sign #%1 of %2</source>
        <translation>Schild Nr. %1 von %2</translation>
    </message>
    <message>
        <source>Sign #%1</source>
        <translation>Schild Nr. %1</translation>
    </message>
    <message>
        <source>at the right, %1 in</source>
        <translation>rechts, %1 vom Rand</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>centred %1 from the left</source>
        <translation>zentriert %1 von links</translation>
    </message>
    <message>
        <source>at the left, %1 in</source>
        <translation>links, %1 vom Rand</translation>
    </message>
    <message>
        <source>no text or symbol</source>
        <translation>kein Text und kein Symbol</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Click Mouse to Continue</source>
        <translation>Zum Fortfahren klicken</translation>
    </message>
    <message>
        <source>Could not Open source file</source>
        <translation>Die Quelldatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error while creating file
</source>
        <translation>Fehler beim Anlegen der Datei
</translation>
    </message>
    <message>
        <source>Out of System Memory...</source>
        <translation>Kein Arbeitsspeicher mehr frei...</translation>
    </message>
    <message>
        <source>Failure in reading file...</source>
        <translation>Fehler beim Lesen der Datei...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Error while writing file
</source>
        <translation>Fehler beim Schreiben der Datei
</translation>
    </message>
    <message>
        <source>Please enter the directory to install to.</source>
        <translation>Bitte geben Sie das Verzeichnis ein, in das installiert werden soll.</translation>
    </message>
    <message>
        <source>The directory must be a full path, starting with /.</source>
        <translation>Das Verzeichnis muss ein vollständiger Pfad sein, der mit / beginnt.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.</source>
        <translation>Der Verzeichnisname ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The directory name must not contain control characters.</source>
        <translation>Der Verzeichnisname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Could not draw the program&apos;s icon</source>
        <translation>Das Symbol des Programms konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>There is no home directory for the launcher entry; set HOME</source>
        <translation>Für den Starter-Eintrag gibt es kein Home-Verzeichnis; setzen Sie HOME</translation>
    </message>
    <message>
        <source>Could not create the directory &apos;%1&apos;</source>
        <translation>Das Verzeichnis „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>The batch holds %n signs.</source>
        <comment>The batch holds %n sign.</comment>
        <translation>
            <numerusform>Der Stapel enthält %n Schild.</numerusform>
            <numerusform>Der Stapel enthält %n Schilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Illegal x enter</source>
        <translation>Ungültiger Wert für X</translation>
    </message>
    <message>
        <source>Illegal y enter</source>
        <translation>Ungültiger Wert für Y</translation>
    </message>
    <message>
        <source>The sheet cannot be shown: </source>
        <translation>Der Bogen kann nicht angezeigt werden: </translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Bogen %1 von %2</translation>
    </message>
    <message>
        <source>The signs were not printed: </source>
        <translation>Die Schilder wurden nicht gedruckt: </translation>
    </message>
    <message>
        <source>There is no printer, so the signs were printed into the PDF file
</source>
        <translation>Es gibt keinen Drucker, daher wurden die Schilder in die PDF-Datei gedruckt:
</translation>
    </message>
    <message>
        <source>Placardo Print</source>
        <translation>Placardo – Drucken</translation>
    </message>
    <message>
        <source>The next free position of the sheet cannot be kept: </source>
        <translation>Die nächste freie Position des Bogens kann nicht gespeichert werden: </translation>
    </message>
    <message numerus="yes">
        <source>%n signs would run off the paper, the first at %1.

Print anyway?</source>
        <comment>%n sign would run off the paper, the first at %1.

Print anyway?</comment>
        <translation>
            <numerusform>%n Schild würde über das Papier hinausragen, das erste bei %1.

Trotzdem drucken?</numerusform>
            <numerusform>%n Schilder würden über das Papier hinausragen, das erste bei %1.

Trotzdem drucken?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is open in another editor too. Saving it in either asks first when the other has saved it meanwhile.</source>
        <translation>%1 ist auch in einem anderen Editor geöffnet. Beim Speichern fragt jeder von beiden zuerst nach, wenn der andere ihn inzwischen gespeichert hat.</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Row 1 names the columns; the rows below it become signs.</source>
        <translation>Zeile 1 benennt die Spalten; die Zeilen darunter werden zu Schildern.</translation>
    </message>
    <message>
        <source>Every row becomes a sign, row 1 too.</source>
        <translation>Jede Zeile wird zu einem Schild, auch Zeile 1.</translation>
    </message>
    <message>
        <source>(the design&apos;s text)</source>
        <translation>(Text des Entwurfs)</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>the design&apos;s text</source>
        <translation>Text des Entwurfs</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>%1 überschreiben?</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Can not open file: </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Can not create file!
</source>
        <translation>Datei kann nicht angelegt werden!
</translation>
    </message>
    <message>
        <source>Illegal top entered</source>
        <translation>Ungültiger Wert für oben</translation>
    </message>
    <message>
        <source>Illegal right entered</source>
        <translation>Ungültiger Wert für rechts</translation>
    </message>
    <message>
        <source>Illegal left entered</source>
        <translation>Ungültiger Wert für links</translation>
    </message>
    <message>
        <source>Illegal bottom entered</source>
        <translation>Ungültiger Wert für unten</translation>
    </message>
    <message>
        <source>Illegal size entered</source>
        <translation>Ungültige Größe</translation>
    </message>
    <message>
        <source>Illegal margin entered</source>
        <translation>Ungültiger Rand</translation>
    </message>
    <message>
        <source>Illegal baseline entered</source>
        <translation>Ungültige Grundlinie</translation>
    </message>
    <message>
        <source>Illegal size</source>
        <translation>Ungültige Größe</translation>
    </message>
    <message>
        <source>Illegal margin</source>
        <translation>Ungültiger Rand</translation>
    </message>
    <message>
        <source>Illegal baseline</source>
        <translation>Ungültige Grundlinie</translation>
    </message>
    <message>
        <source>Sign %1 of the batch cannot be shown: %2.</source>
        <translation>Schild %1 des Stapels kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>sign %1, %2</source>
        <translation>Schild %1, %2</translation>
    </message>
    <message>
        <source> an unknown part (%1)</source>
        <translation> eine unbekannte Einlage (%1)</translation>
    </message>
    <message>
        <source>The batch cannot be opened: its first sign&apos;s %1.</source>
        <translation>Der Stapel kann nicht geöffnet werden; erstes Schild: %1.</translation>
    </message>
    <message>
        <source>The %1: a code keeps its size, so that it scans.</source>
        <translation>Ein Code behält seine Größe, damit er lesbar bleibt: %1.</translation>
    </message>
    <message>
        <source>The face&apos;s long name leaves the sign no room for its lines&apos; characters beyond Windows-1252.</source>
        <translation>Der lange Name der Schrift lässt dem Schild keinen Platz für die Zeichen seiner Zeilen außerhalb von Windows-1252.</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Choose the part of the new sign first.</source>
        <translation>Wählen Sie zuerst die Einlage des neuen Schildes.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Nicht druckbar: %1.</translation>
    </message>
    <message>
        <source>The part cannot be kept: %1.</source>
        <translation>Die Einlage kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1.</source>
        <translation>Die Vorlage kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Choose the part to save first, or Add it.</source>
        <translation>Wählen Sie zuerst die zu speichernde Einlage, oder fügen Sie sie hinzu.</translation>
    </message>
    <message>
        <source>Choose the part to remove first.</source>
        <translation>Wählen Sie zuerst die zu entfernende Einlage.</translation>
    </message>
    <message>
        <source>The sign has no room left for its lines&apos; characters beyond Windows-1252; shorten this line or another such line, or choose a face with a shorter name</source>
        <translation>Das Schild hat keinen Platz mehr für die Zeichen seiner Zeilen außerhalb von Windows-1252; kürzen Sie diese oder eine andere solche Zeile, oder wählen Sie eine Schrift mit kürzerem Namen</translation>
    </message>
    <message>
        <source>This line cannot be drawn as %1: %2.</source>
        <translation>Diese Zeile kann nicht als %1 gezeichnet werden: %2.</translation>
    </message>
    <message>
        <source>Signmaking</source>
        <translation>Schilder-</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>    Version 3.0</source>
        <translation>    Version 3.0</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8.</source>
        <translation>%1 ist nicht in UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have codes that will not scan, the first: %1</source>
        <comment>%n sign has a code that will not scan, the first: %1</comment>
        <translation>
            <numerusform>%n Schild hat einen Code, der sich nicht lesen lässt, das erste: %1</numerusform>
            <numerusform>%n Schilder haben Codes, die sich nicht lesen lassen, das erste: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions of %1 on the sheet.</source>
        <comment>%n position of %1 on the sheet.</comment>
        <translation>
            <numerusform>%n Position zu %1 auf dem Bogen.</numerusform>
            <numerusform>%n Positionen zu %1 auf dem Bogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>copies of each sign are a number from 1 to %1</source>
        <translation>die Anzahl der Kopien jedes Schildes ist eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>margin now %1</source>
        <translation>Rand jetzt %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, dann %1</translation>
    </message>
    <message>
        <source>Failure in Access templete...
</source>
        <translation>Fehler beim Zugriff auf die Vorlage...
</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n signs</source>
        <comment>%1: %2 of %n sign</comment>
        <translation>
            <numerusform>%1: %2 von %n Schild</numerusform>
            <numerusform>%1: %2 von %n Schildern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n signs</source>
        <comment>%1: %n signs</comment>
        <translation>
            <numerusform>%1: %n Schild</numerusform>
            <numerusform>%1: %n Schilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It cannot be traced in %n colours: %1</source>
        <comment>It cannot be traced in %n colour: %1</comment>
        <translation>
            <numerusform>Es lässt sich nicht in %n Farbe nachzeichnen: %1</numerusform>
            <numerusform>Es lässt sich nicht in %n Farben nachzeichnen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The logo as it will print</source>
        <translation>Das Logo, wie es gedruckt wird</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message numerus="yes">
        <source>Traced in %n colours, matching %1 % of its pixels. </source>
        <comment>Traced in %n colour, matching %1 % of its pixels. </comment>
        <translation>
            <numerusform>In %n Farbe nachgezeichnet, %1 % der Pixel stimmen überein. </numerusform>
            <numerusform>In %n Farben nachgezeichnet, %1 % der Pixel stimmen überein. </numerusform>
        </translation>
    </message>
    <message>
        <source>It prints as the picture looks.</source>
        <translation>Es wird gedruckt, wie das Bild aussieht.</translation>
    </message>
    <message>
        <source>It prints otherwise than the picture looks:</source>
        <translation>Es wird anders gedruckt, als das Bild aussieht:</translation>
    </message>
    <message>
        <source>Can not add the logo: %1.</source>
        <translation>Das Logo kann nicht hinzugefügt werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Some part files cannot be read, and their parts are left out:

</source>
        <comment>A part file cannot be read, and its part is left out:

</comment>
        <translation>
            <numerusform>Eine Einlagendatei kann nicht gelesen werden; ihre Einlage fehlt:

</numerusform>
            <numerusform>Einige Einlagendateien können nicht gelesen werden; ihre Einlagen fehlen:

</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more.
</source>
        <translation>... und %1 weitere.
</translation>
    </message>
    <message numerus="yes">
        <source>
The files are left as they are, and their numbers are never given to other parts; once a file is mended, its part is back the next time the Sign menu opens.</source>
        <comment>
The file is left as it is, and its number is never given to another part; once it is mended, its part is back the next time the Sign menu opens.</comment>
        <translation>
            <numerusform>
Die Datei bleibt, wie sie ist, und ihre Nummer wird nie an eine andere Einlage vergeben; sobald sie repariert ist, ist ihre Einlage beim nächsten Öffnen des Menüs Schild wieder da.</numerusform>
            <numerusform>
Die Dateien bleiben, wie sie sind, und ihre Nummern werden nie an andere Einlagen vergeben; sobald eine Datei repariert ist, ist ihre Einlage beim nächsten Öffnen des Menüs Schild wieder da.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Insert Size</source>
        <translation>Einlagengröße</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Symbol</source>
        <translation>Symbol hinzufügen</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Fit to Insert</source>
        <translation>An Einlage anpassen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Alles bearbeiten</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <source>Fire Emergency</source>
        <translation>Brandschutz</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>School/University</source>
        <translation>Schule/Hochschule</translation>
    </message>
    <message>
        <source>EC Symbols</source>
        <translation>EG-Symbole</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Arrow Down    RS-101</source>
        <translation>Pfeil nach unten    RS-101</translation>
    </message>
    <message>
        <source>Arrow Left    RS-102</source>
        <translation>Pfeil nach links    RS-102</translation>
    </message>
    <message>
        <source>Arrow Right    RS-103</source>
        <translation>Pfeil nach rechts    RS-103</translation>
    </message>
    <message>
        <source>Arrow Up    RS-104</source>
        <translation>Pfeil nach oben    RS-104</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Do Not Enter    RS-110</source>
        <translation>Kein Zutritt    RS-110</translation>
    </message>
    <message>
        <source>Entrance/Exit    RS-111</source>
        <translation>Eingang/Ausgang    RS-111</translation>
    </message>
    <message>
        <source>Fire Exit    RS-120</source>
        <translation>Notausgang    RS-120</translation>
    </message>
    <message>
        <source>Handicapped    RS-130</source>
        <translation>Behindertengerecht    RS-130</translation>
    </message>
    <message>
        <source>Men    RS-140</source>
        <translation>Herren    RS-140</translation>
    </message>
    <message>
        <source>No Smoking    RS-150</source>
        <translation>Rauchen verboten    RS-150</translation>
    </message>
    <message>
        <source>Restroom    RS-142</source>
        <translation>Toiletten    RS-142</translation>
    </message>
    <message>
        <source>Smoking    RS-151</source>
        <translation>Raucherbereich    RS-151</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Stair    RS-160</source>
        <translation>Treppe    RS-160</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Women    RS-141</source>
        <translation>Damen    RS-141</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Board Room</source>
        <translation>Sitzungssaal</translation>
    </message>
    <message>
        <source>Escape Left</source>
        <translation>Fluchtweg links</translation>
    </message>
    <message>
        <source>Escape Right</source>
        <translation>Fluchtweg rechts</translation>
    </message>
    <message>
        <source>Accessible Toilet</source>
        <translation>Barrierefreies WC</translation>
    </message>
    <message>
        <source>All-Gender Toilet</source>
        <translation>WC für alle Geschlechter</translation>
    </message>
    <message>
        <source>Arrow Down Left</source>
        <translation>Pfeil nach links unten</translation>
    </message>
    <message>
        <source>Arrow Down Right</source>
        <translation>Pfeil nach rechts unten</translation>
    </message>
    <message>
        <source>Arrow Up Left</source>
        <translation>Pfeil nach links oben</translation>
    </message>
    <message>
        <source>Arrow Up Right</source>
        <translation>Pfeil nach rechts oben</translation>
    </message>
    <message>
        <source>Electrical Hazard</source>
        <translation>Gefahr durch Elektrizität</translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation>Ausgangstür</translation>
    </message>
    <message>
        <source>General Warning</source>
        <translation>Allgemeine Warnung</translation>
    </message>
    <message>
        <source>Stairs Down</source>
        <translation>Treppe abwärts</translation>
    </message>
    <message>
        <source>Stairs Up</source>
        <translation>Treppe aufwärts</translation>
    </message>
    <message>
        <source>Wet Floor</source>
        <translation>Rutschgefahr</translation>
    </message>
    <message>
        <source>Defibrillator</source>
        <translation>Defibrillator</translation>
    </message>
    <message>
        <source>Eye Wash</source>
        <translation>Augenspülung</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Erste Hilfe</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Apotheke</translation>
    </message>
    <message>
        <source>Stretcher</source>
        <translation>Krankentrage</translation>
    </message>
    <message>
        <source>Assembly Point</source>
        <translation>Sammelstelle</translation>
    </message>
    <message>
        <source>Emergency Telephone</source>
        <translation>Notruftelefon</translation>
    </message>
    <message>
        <source>Fire Alarm</source>
        <translation>Brandmelder</translation>
    </message>
    <message>
        <source>Fire Blanket</source>
        <translation>Löschdecke</translation>
    </message>
    <message>
        <source>Fire Extinguisher</source>
        <translation>Feuerlöscher</translation>
    </message>
    <message>
        <source>Fire Hose</source>
        <translation>Löschschlauch</translation>
    </message>
    <message>
        <source>No Lift in Fire</source>
        <translation>Aufzug im Brandfall nicht benutzen</translation>
    </message>
    <message>
        <source>Refuge Area</source>
        <translation>Schutzbereich</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation>Rolltreppe</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Aufzug</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>EV Charging</source>
        <translation>Ladestation</translation>
    </message>
    <message>
        <source>Cafeteria</source>
        <translation>Cafeteria</translation>
    </message>
    <message>
        <source>Computer Room</source>
        <translation>Computerraum</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <translation>Hörsaal</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Baby Change</source>
        <translation>Wickelraum</translation>
    </message>
    <message>
        <source>Drinking Water</source>
        <translation>Trinkwasser</translation>
    </message>
    <message>
        <source>Hearing Loop</source>
        <translation>Induktionsschleife</translation>
    </message>
    <message>
        <source>Lockers</source>
        <translation>Schließfächer</translation>
    </message>
    <message>
        <source>No Mobile Phones</source>
        <translation>Handys verboten</translation>
    </message>
    <message>
        <source>Recycling</source>
        <translation>Recycling</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Videoüberwachung</translation>
    </message>
    <message>
        <source>No Food or Drink</source>
        <translation>Essen und Trinken verboten</translation>
    </message>
    <message>
        <source>Staff Only</source>
        <translation>Nur für Personal</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Waiting Room</source>
        <translation>Wartezimmer</translation>
    </message>
    <message>
        <source>Mail Room</source>
        <translation>Poststelle</translation>
    </message>
    <message>
        <source>Quiet Room</source>
        <translation>Ruheraum</translation>
    </message>
    <message>
        <source>Parent Room</source>
        <translation>Eltern-Kind-Raum</translation>
    </message>
    <message>
        <source>Safety Shower</source>
        <translation>Notdusche</translation>
    </message>
    <message>
        <source>Hand Washing</source>
        <translation>Händewaschen</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Dusche</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>Kitchenette</source>
        <translation>Teeküche</translation>
    </message>
    <message>
        <source>No Dogs</source>
        <translation>Hunde verboten</translation>
    </message>
</context>
</TS>
