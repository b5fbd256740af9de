<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Bar</name>
    <message>
        <source>&amp;Create Batch</source>
        <translation>&amp;Utwórz serię</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Za&amp;pisz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Install To Directory:</source>
        <translation>Zainstaluj w katalogu:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Copying File . . .</source>
        <translation>Kopiowanie pliku . . .</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Placardo Installing</source>
        <translation>Instalacja programu Placardo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Linia bazowa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Resetuj</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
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
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Symbol Type:</source>
        <translation>Rodzaj symbolu:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margines:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Linia bazowa:</translation>
    </message>
    <message>
        <source>&amp;Add Logo...</source>
        <translation>Dodaj &amp;logo...</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Lewo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Prawo:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Dół:</translation>
    </message>
    <message>
        <source>Insert size</source>
        <translation>Rozmiar wkładki</translation>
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
        <translation>Wydrukuj arkusz testowy na arkuszu wkładek. Gdzie krzyżyk mija róg swojej
wkładki, zmierz odległość od krzyżyka do rogu: X w prawo,
Y w dół (w lewo i w górę są ujemne), i wpisz je tutaj.</translation>
    </message>
    <message>
        <source>Print &amp;Test Sheet</source>
        <translation>Drukuj arkusz &amp;testowy</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Choose Paper Print Position</source>
        <translation>Wybierz pozycję wydruku na papierze</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Pozycja 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Pozycja 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Pozycja 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Pozycja 4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter Paper Print Position</source>
        <translation>Wpisz pozycję wydruku na papierze</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>Rodzaj papieru</translation>
    </message>
    <message>
        <source>Orin Inserts</source>
        <translation>Wkładki Orin</translation>
    </message>
    <message>
        <source>Seiko Legal</source>
        <translation>Seiko Legal</translation>
    </message>
    <message>
        <source>Set Cropped Lines</source>
        <translation>Linie cięcia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>Źródło papieru</translation>
    </message>
    <message>
        <source>Paper Bin</source>
        <translation>Podajnik papieru</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Podawanie ręczne</translation>
    </message>
    <message>
        <source>Press Cancel to Abort</source>
        <translation>Naciśnij Anuluj, aby przerwać</translation>
    </message>
    <message>
        <source>Select Batch Source</source>
        <translation>Wybierz źródło serii</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Wpisywanie ręczne</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Pliki:</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Katalogi:</translation>
    </message>
    <message>
        <source>Save as &amp;type:</source>
        <translation>&amp;Typ pliku:</translation>
    </message>
    <message>
        <source>Add the &amp;bleed, 1/6 inch each way</source>
        <translation>Dodaj &amp;spad, 1/6 cala z każdej strony</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>The first rows of the file:</source>
        <translation>Pierwsze wiersze pliku:</translation>
    </message>
    <message>
        <source>The first row holds the column &amp;names</source>
        <translation>Pierwszy wiersz zawiera &amp;nazwy kolumn</translation>
    </message>
    <message>
        <source>&amp;Text lines of the design:</source>
        <translation>&amp;Wiersze tekstu projektu:</translation>
    </message>
    <message>
        <source>&amp;Filled from:</source>
        <translation>Wy&amp;pełniane z:</translation>
    </message>
    <message>
        <source>P&amp;revious Sheet</source>
        <translation>&amp;Poprzedni arkusz</translation>
    </message>
    <message>
        <source>&amp;Next Sheet</source>
        <translation>&amp;Następny arkusz</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;All signs</source>
        <translation>&amp;Wszystkie tabliczki</translation>
    </message>
    <message>
        <source>&amp;Only signs:</source>
        <translation>&amp;Tylko tabliczki:</translation>
    </message>
    <message>
        <source>Only signs</source>
        <translation>Tylko tabliczki</translation>
    </message>
    <message>
        <source>as 3, 1-4,9 or 7- (to the end)</source>
        <translation>np. 3, 1-4,9 lub 7- (do końca)</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>&amp;Kopie każdej:</translation>
    </message>
    <message>
        <source>Co&amp;llate</source>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>&amp;Mirror each insert, to print on its back</source>
        <translation>&amp;Odbij lustrzanie każdą wkładkę, by drukować na odwrocie</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Podgląd...</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Klawisze:</translation>
    </message>
    <message>
        <source>The arrow keys move the selected element by 1/100 inch, with Shift by 1/10.
Escape ends a paste&apos;s placement.
In a batch, Page Down and Page Up step through the signs.</source>
        <translation>Klawisze strzałek przesuwają zaznaczony element o 1/100 cala, z Shift o 1/10.
Escape kończy umieszczanie wklejanego elementu.
W serii Page Down i Page Up przechodzą między tabliczkami.</translation>
    </message>
    <message>
        <source>The settings, the working files of batches and the logos are kept in:</source>
        <translation>Ustawienia, pliki robocze serii i loga są przechowywane w:</translation>
    </message>
    <message>
        <source>&amp;Manual Page</source>
        <translation>Strona &amp;podręcznika</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Edycja tekstu</translation>
    </message>
    <message>
        <source>Symbol Selection</source>
        <translation>Wybór symbolu</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Select Insert Size</source>
        <translation>Wybierz rozmiar wkładki</translation>
    </message>
    <message>
        <source>Page Alignment</source>
        <translation>Wyrównanie strony</translation>
    </message>
    <message>
        <source>Print Position</source>
        <translation>Pozycja wydruku</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trwa praca...</translation>
    </message>
    <message>
        <source>Batch Source</source>
        <translation>Źródło serii</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Columns of the CSV File</source>
        <translation>Kolumny pliku CSV</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print Batch</source>
        <translation>Drukuj serię</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Pomoc programu Placardo</translation>
    </message>
    <message>
        <source>Its characters are &amp;in:</source>
        <translation>&amp;Kodowanie znaków:</translation>
    </message>
    <message>
        <source>Your &amp;parts:</source>
        <translation>&amp;Twoje wkładki:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientacja:</translation>
    </message>
    <message>
        <source>&amp;Insert:</source>
        <translation>&amp;Wkładka:</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Siatka:</translation>
    </message>
    <message>
        <source>O&amp;rigin:</source>
        <translation>Po&amp;czątek:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>&amp;Krok:</translation>
    </message>
    <message>
        <source>or &amp;Corners:</source>
        <translation>lub &amp;rogi:</translation>
    </message>
    <message>
        <source>Ra&amp;dius:</source>
        <translation>Pro&amp;mień:</translation>
    </message>
    <message>
        <source>gLabels &amp;file:</source>
        <translation>P&amp;lik gLabels:</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>Sza&amp;blon:</translation>
    </message>
    <message>
        <source>Read &amp;Template</source>
        <translation>Wcz&amp;ytaj szablon</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>N&amp;ew Sign</source>
        <translation>Nowa tabl&amp;iczka</translation>
    </message>
    <message>
        <source>Encoding of the Data File</source>
        <translation>Kodowanie pliku danych</translation>
    </message>
    <message>
        <source>Custom Parts</source>
        <translation>Własne wkładki</translation>
    </message>
    <message>
        <source>Co&amp;lours, at most:</source>
        <translation>&amp;Kolory, najwyżej:</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Dodaj logo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Seria</translation>
    </message>
    <message>
        <source>&amp;New Batch...</source>
        <translation>&amp;Nowa seria...</translation>
    </message>
    <message>
        <source>&amp;Open Batch...</source>
        <translation>&amp;Otwórz serię...</translation>
    </message>
    <message>
        <source>&amp;Save Batch</source>
        <translation>&amp;Zapisz serię</translation>
    </message>
    <message>
        <source>&amp;Save Batch As...</source>
        <translation>Zapisz serię &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Close Batch</source>
        <translation>Za&amp;mknij serię</translation>
    </message>
    <message>
        <source>&amp;Print Batch</source>
        <translation>&amp;Drukuj serię</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Page &amp;Alignment...</source>
        <translation>&amp;Wyrównanie strony...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Podgląd wydruku...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;ksportuj...</translation>
    </message>
    <message>
        <source>&amp;Exit Placardo</source>
        <translation>Zakończ Placard&amp;o</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>&amp;Rule</source>
        <translation>&amp;Linia</translation>
    </message>
    <message>
        <source>&amp;UnDo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Edit All</source>
        <translation>&amp;Edytuj wszystko</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Styl</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Zwykły</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubiony</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursywa</translation>
    </message>
    <message>
        <source>B&amp;old Italic</source>
        <translation>P&amp;ogrubiona kursywa</translation>
    </message>
    <message>
        <source>Fit to &amp;Insert</source>
        <translation>&amp;Dopasuj do wkładki</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>T&amp;abliczka</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>&amp;Foreground</source>
        <translation>&amp;Pierwszy plan</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Cale</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metryczne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Placardo &amp;Help</source>
        <translation>&amp;Pomoc programu Placardo</translation>
    </message>
    <message>
        <source>&amp;About Placardo</source>
        <translation>&amp;O programie Placardo</translation>
    </message>
    <message>
        <source>&amp;UnDo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Custom &amp;Parts...</source>
        <translation>&amp;Własne wkładki...</translation>
    </message>
</context>
<context>
    <name>Placardo</name>
    <message>
        <source>No more signs!</source>
        <translation>Nie ma więcej tabliczek!</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Save Batch before closing?</source>
        <translation>Zapisać serię przed zamknięciem?</translation>
    </message>
    <message>
        <source>Could not load format
The selected format was created for part:</source>
        <translation>Nie można wczytać formatu
Wybrany format utworzono dla wkładki:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 holds no signs; it opens with a new sign.</source>
        <translation>%1 nie zawiera tabliczek; zostanie otwarta z nową tabliczką.</translation>
    </message>
    <message>
        <source>The files opened last cannot be kept for the next start.

</source>
        <translation>Ostatnio otwieranych plików nie można zachować do następnego uruchomienia.

</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list of files opened last.</source>
        <translation>%1 już nie istnieje; zostaje usunięty z listy ostatnio otwieranych plików.</translation>
    </message>
    <message>
        <source>Door and name plates, room numbers, notices and pictogram signs, designed on the screen and printed onto sheets of pre-cut inserts.</source>
        <translation>Tabliczki na drzwi i identyfikatory, numery pomieszczeń, ogłoszenia i tabliczki z piktogramami, projektowane na ekranie i drukowane na arkuszach wyciętych wkładek.</translation>
    </message>
    <message>
        <source>About Placardo</source>
        <translation>O programie Placardo</translation>
    </message>
    <message>
        <source>The %1 even at half its size.</source>
        <translation>Nawet przy połowie rozmiaru: %1.</translation>
    </message>
    <message>
        <source>The unit cannot be kept for the next start.

</source>
        <translation>Jednostki nie można zachować do następnego uruchomienia.

</translation>
    </message>
    <message>
        <source>No program on this computer shows manual pages. In a terminal, &quot;man placardo&quot; shows it.</source>
        <translation>Żaden program na tym komputerze nie wyświetla stron podręcznika. W terminalu wyświetla ją polecenie „man placardo”.</translation>
    </message>
    <message>
        <source>Placardo Help</source>
        <translation>Pomoc programu Placardo</translation>
    </message>
    <message>
        <source>This sign shows a logo that is not in this computer&apos;s logo library. It is drawn as an outlined box; add the logo to show it.</source>
        <translation>Ta tabliczka zawiera logo, którego nie ma w bibliotece logo tego komputera. Jest rysowane jako obramowany prostokąt; dodaj logo, aby je zobaczyć.</translation>
    </message>
    <message>
        <source>Could not create more than 30 TEXT</source>
        <translation>Nie można utworzyć więcej niż 30 wierszy tekstu</translation>
    </message>
    <message>
        <source>Could not create more than 10 SYMBOLS</source>
        <translation>Nie można utworzyć więcej niż 10 symboli</translation>
    </message>
    <message>
        <source>Could not create more than 5 RULES</source>
        <translation>Nie można utworzyć więcej niż 5 linii</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1. Set HOME, or PLACARDO_HOME to the directory that is to hold them.</source>
        <translation>Nie można zachować ustawień: %1. Ustaw HOME lub PLACARDO_HOME na katalog, który ma je przechowywać.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Replace it with the batch in this editor?</source>
        <translation>%1 zmienił się na dysku od otwarcia. Zastąpić go serią z tego edytora?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>Save it as a batch file? No discards it; Cancel keeps it for the next start.</source>
        <translation>Zapisać jako plik serii? Nie odrzuca ją; Anuluj zachowuje ją do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Unsaved Batch</source>
        <translation>Niezapisana seria</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have lines that run past the insert as printed, the first: %1</source>
        <comment>%n sign has a line that runs past the insert as printed, the first: %1</comment>
        <translation>
            <numerusform>%n tabliczka ma wiersz wychodzący poza wkładkę na wydruku, pierwsza: %1</numerusform>
            <numerusform>%n tabliczki mają wiersze wychodzące poza wkładkę na wydruku, pierwsza: %1</numerusform>
            <numerusform>%n tabliczek ma wiersze wychodzące poza wkładkę na wydruku, pierwsza: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs for %1 was found in %2, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign for %1 was found in %2, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>W %2 znaleziono niezapisaną serię %n tabliczki dla %1, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
            <numerusform>W %2 znaleziono niezapisaną serię %n tabliczek dla %1, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
            <numerusform>W %2 znaleziono niezapisaną serię %n tabliczek dla %1, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An unsaved batch of %n signs was found in %1, left by an editor that did not close it.</source>
        <comment>An unsaved batch of %n sign was found in %1, left by an editor that did not close it.</comment>
        <translation>
            <numerusform>W %1 znaleziono niezapisaną serię %n tabliczki, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
            <numerusform>W %1 znaleziono niezapisaną serię %n tabliczek, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
            <numerusform>W %1 znaleziono niezapisaną serię %n tabliczek, pozostawioną przez edytor, który jej nie zamknął.</numerusform>
        </translation>
    </message>
    <message>
        <source>No symbol</source>
        <translation>Brak symbolu</translation>
    </message>
    <message>
        <source>Can not make a logo of %1:</source>
        <translation>Nie można utworzyć logo z %1:</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubiony</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Pogrubiona kursywa</translation>
    </message>
    <message>
        <source>Sign #</source>
        <translation>Tabliczka nr </translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Centered Point:</source>
        <translation>Punkt centralny:</translation>
    </message>
    <message>
        <source>Right Margin:</source>
        <translation>Prawy margines:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Lewy margines:</translation>
    </message>
    <message>
        <source>BaseLine:</source>
        <translation>Linia bazowa:</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>pogrubiony</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursywa</translation>
    </message>
    <message>
        <source>bold italic</source>
        <translation>pogrubiona kursywa</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 cala</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Unknown symbol</source>
        <translation>Nieznany symbol</translation>
    </message>
    <message>
        <source>Text line %1: %2, %3, %4</source>
        <translation>Wiersz tekstu %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Symbol %1, %2 high</source>
        <translation>Symbol %1, wysokość %2</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Linia %1</translation>
    </message>
    <message>
        <source>%1 wide, %2 high</source>
        <translation>szerokość %1, wysokość %2</translation>
    </message>
    <message>
        <source>Sign #%1 of %2</source>
        <translation>Tabliczka nr %1 z %2</translation>
    </message>
    <message>
        <source>Sign #%1</source>
        <translation>Tabliczka nr %1</translation>
    </message>
    <message>
        <source>at the right, %1 in</source>
        <translation>po prawej, %1 od krawędzi</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>na środku</translation>
    </message>
    <message>
        <source>centred %1 from the left</source>
        <translation>wyśrodkowany %1 od lewej</translation>
    </message>
    <message>
        <source>at the left, %1 in</source>
        <translation>po lewej, %1 od krawędzi</translation>
    </message>
    <message>
        <source>no text or symbol</source>
        <translation>brak tekstu i symbolu</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tabliczka</translation>
    </message>
    <message>
        <source>Click Mouse to Continue</source>
        <translation>Kliknij przyciskiem myszy</translation>
    </message>
    <message>
        <source>Could not Open source file</source>
        <translation>Nie można otworzyć pliku źródłowego</translation>
    </message>
    <message>
        <source>Error while creating file
</source>
        <translation>Błąd podczas tworzenia pliku
</translation>
    </message>
    <message>
        <source>Out of System Memory...</source>
        <translation>Brak pamięci systemowej...</translation>
    </message>
    <message>
        <source>Failure in reading file...</source>
        <translation>Błąd odczytu pliku...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Error while writing file
</source>
        <translation>Błąd podczas zapisu pliku
</translation>
    </message>
    <message>
        <source>Please enter the directory to install to.</source>
        <translation>Wpisz katalog instalacji.</translation>
    </message>
    <message>
        <source>The directory must be a full path, starting with /.</source>
        <translation>Katalog musi być pełną ścieżką zaczynającą się od /.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.</source>
        <translation>Nazwa katalogu jest dłuższa niż %1 znaków.</translation>
    </message>
    <message>
        <source>The directory name must not contain control characters.</source>
        <translation>Nazwa katalogu nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>Could not draw the program&apos;s icon</source>
        <translation>Nie można narysować ikony programu</translation>
    </message>
    <message>
        <source>There is no home directory for the launcher entry; set HOME</source>
        <translation>Brak katalogu domowego dla skrótu programu; ustaw HOME</translation>
    </message>
    <message>
        <source>Could not create the directory &apos;%1&apos;</source>
        <translation>Nie można utworzyć katalogu „%1”</translation>
    </message>
    <message numerus="yes">
        <source>The batch holds %n signs.</source>
        <comment>The batch holds %n sign.</comment>
        <translation>
            <numerusform>Seria zawiera %n tabliczkę.</numerusform>
            <numerusform>Seria zawiera %n tabliczki.</numerusform>
            <numerusform>Seria zawiera %n tabliczek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Illegal x enter</source>
        <translation>Nieprawidłowa wartość X</translation>
    </message>
    <message>
        <source>Illegal y enter</source>
        <translation>Nieprawidłowa wartość Y</translation>
    </message>
    <message>
        <source>The sheet cannot be shown: </source>
        <translation>Nie można wyświetlić arkusza: </translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Arkusz %1 z %2</translation>
    </message>
    <message>
        <source>The signs were not printed: </source>
        <translation>Tabliczki nie zostały wydrukowane: </translation>
    </message>
    <message>
        <source>There is no printer, so the signs were printed into the PDF file
</source>
        <translation>Brak drukarki, więc tabliczki wydrukowano do pliku PDF
</translation>
    </message>
    <message>
        <source>Placardo Print</source>
        <translation>Drukowanie Placardo</translation>
    </message>
    <message>
        <source>The next free position of the sheet cannot be kept: </source>
        <translation>Nie można zachować następnej wolnej pozycji arkusza: </translation>
    </message>
    <message numerus="yes">
        <source>%n signs would run off the paper, the first at %1.

Print anyway?</source>
        <comment>%n sign would run off the paper, the first at %1.

Print anyway?</comment>
        <translation>
            <numerusform>%n tabliczka wyszłaby poza papier, pierwsza w %1.

Drukować mimo to?</numerusform>
            <numerusform>%n tabliczki wyszłyby poza papier, pierwsza w %1.

Drukować mimo to?</numerusform>
            <numerusform>%n tabliczek wyszłoby poza papier, pierwsza w %1.

Drukować mimo to?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is open in another editor too. Saving it in either asks first when the other has saved it meanwhile.</source>
        <translation>%1 jest otwarty także w innym edytorze. Zapis w którymkolwiek najpierw zapyta, jeśli drugi w międzyczasie go zapisał.</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Otwieranie %1</translation>
    </message>
    <message>
        <source>Row 1 names the columns; the rows below it become signs.</source>
        <translation>Wiersz 1 nazywa kolumny; wiersze poniżej stają się tabliczkami.</translation>
    </message>
    <message>
        <source>Every row becomes a sign, row 1 too.</source>
        <translation>Każdy wiersz staje się tabliczką, także wiersz 1.</translation>
    </message>
    <message>
        <source>(the design&apos;s text)</source>
        <translation>(tekst projektu)</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Wiersz %1: </translation>
    </message>
    <message>
        <source>the design&apos;s text</source>
        <translation>tekst projektu</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>Zastąpić %1?</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>Can not open file: </source>
        <translation>Nie można otworzyć pliku: </translation>
    </message>
    <message>
        <source>Can not create file!
</source>
        <translation>Nie można utworzyć pliku!
</translation>
    </message>
    <message>
        <source>Illegal top entered</source>
        <translation>Nieprawidłowa wartość góry</translation>
    </message>
    <message>
        <source>Illegal right entered</source>
        <translation>Nieprawidłowa wartość prawej</translation>
    </message>
    <message>
        <source>Illegal left entered</source>
        <translation>Nieprawidłowa wartość lewej</translation>
    </message>
    <message>
        <source>Illegal bottom entered</source>
        <translation>Nieprawidłowa wartość dołu</translation>
    </message>
    <message>
        <source>Illegal size entered</source>
        <translation>Nieprawidłowy rozmiar</translation>
    </message>
    <message>
        <source>Illegal margin entered</source>
        <translation>Nieprawidłowy margines</translation>
    </message>
    <message>
        <source>Illegal baseline entered</source>
        <translation>Nieprawidłowa linia bazowa</translation>
    </message>
    <message>
        <source>Illegal size</source>
        <translation>Nieprawidłowy rozmiar</translation>
    </message>
    <message>
        <source>Illegal margin</source>
        <translation>Nieprawidłowy margines</translation>
    </message>
    <message>
        <source>Illegal baseline</source>
        <translation>Nieprawidłowa linia bazowa</translation>
    </message>
    <message>
        <source>Sign %1 of the batch cannot be shown: %2.</source>
        <translation>Nie można wyświetlić tabliczki %1 serii: %2.</translation>
    </message>
    <message>
        <source>sign %1, %2</source>
        <translation>tabliczka %1, %2</translation>
    </message>
    <message>
        <source> an unknown part (%1)</source>
        <translation> nieznana wkładka (%1)</translation>
    </message>
    <message>
        <source>The batch cannot be opened: its first sign&apos;s %1.</source>
        <translation>Nie można otworzyć serii; pierwsza tabliczka: %1.</translation>
    </message>
    <message>
        <source>The %1: a code keeps its size, so that it scans.</source>
        <translation>Kod zachowuje swój rozmiar, aby dał się odczytać: %1.</translation>
    </message>
    <message>
        <source>The face&apos;s long name leaves the sign no room for its lines&apos; characters beyond Windows-1252.</source>
        <translation>Długa nazwa czcionki nie zostawia tabliczce miejsca na znaki jej wierszy spoza Windows-1252.</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>pionowa</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>pozioma</translation>
    </message>
    <message>
        <source>Choose the part of the new sign first.</source>
        <translation>Najpierw wybierz wkładkę nowej tabliczki.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Nie można drukować: %1.</translation>
    </message>
    <message>
        <source>The part cannot be kept: %1.</source>
        <translation>Nie można zachować wkładki: %1.</translation>
    </message>
    <message>
        <source>The template cannot be read: %1.</source>
        <translation>Nie można odczytać szablonu: %1.</translation>
    </message>
    <message>
        <source>Choose the part to save first, or Add it.</source>
        <translation>Najpierw wybierz wkładkę do zapisania albo ją dodaj.</translation>
    </message>
    <message>
        <source>Choose the part to remove first.</source>
        <translation>Najpierw wybierz wkładkę do usunięcia.</translation>
    </message>
    <message>
        <source>The sign has no room left for its lines&apos; characters beyond Windows-1252; shorten this line or another such line, or choose a face with a shorter name</source>
        <translation>Tabliczka nie ma już miejsca na znaki swoich wierszy spoza Windows-1252; skróć ten lub inny taki wiersz albo wybierz czcionkę o krótszej nazwie</translation>
    </message>
    <message>
        <source>This line cannot be drawn as %1: %2.</source>
        <translation>Tego wiersza nie można narysować jako %1: %2.</translation>
    </message>
    <message>
        <source>Signmaking</source>
        <translation>Program do</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>tabliczek</translation>
    </message>
    <message>
        <source>    Version 3.0</source>
        <translation>    Wersja 3.0</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, kolumna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8.</source>
        <translation>%1 nie jest w UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>%n signs have codes that will not scan, the first: %1</source>
        <comment>%n sign has a code that will not scan, the first: %1</comment>
        <translation>
            <numerusform>%n tabliczka ma kod, którego nie da się odczytać, pierwsza: %1</numerusform>
            <numerusform>%n tabliczki mają kody, których nie da się odczytać, pierwsza: %1</numerusform>
            <numerusform>%n tabliczek ma kody, których nie da się odczytać, pierwsza: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions of %1 on the sheet.</source>
        <comment>%n position of %1 on the sheet.</comment>
        <translation>
            <numerusform>%n pozycja %1 na arkuszu.</numerusform>
            <numerusform>%n pozycje %1 na arkuszu.</numerusform>
            <numerusform>%n pozycji %1 na arkuszu.</numerusform>
        </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>czerwony %1, zielony %2, niebieski %3</translation>
    </message>
    <message>
        <source>copies of each sign are a number from 1 to %1</source>
        <translation>liczba kopii każdej tabliczki to liczba od 1 do %1</translation>
    </message>
    <message>
        <source>margin now %1</source>
        <translation>margines teraz %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, potem %1</translation>
    </message>
    <message>
        <source>Failure in Access templete...
</source>
        <translation>Błąd dostępu do szablonu...
</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n signs</source>
        <comment>%1: %2 of %n sign</comment>
        <translation>
            <numerusform>%1: %2 z %n tabliczki</numerusform>
            <numerusform>%1: %2 z %n tabliczek</numerusform>
            <numerusform>%1: %2 z %n tabliczek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n signs</source>
        <comment>%1: %n signs</comment>
        <translation>
            <numerusform>%1: %n tabliczka</numerusform>
            <numerusform>%1: %n tabliczki</numerusform>
            <numerusform>%1: %n tabliczek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It cannot be traced in %n colours: %1</source>
        <comment>It cannot be traced in %n colour: %1</comment>
        <translation>
            <numerusform>Nie da się go obrysować w %n kolorze: %1</numerusform>
            <numerusform>Nie da się go obrysować w %n kolorach: %1</numerusform>
            <numerusform>Nie da się go obrysować w %n kolorach: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The logo as it will print</source>
        <translation>Logo tak, jak zostanie wydrukowane</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Brak logo</translation>
    </message>
    <message numerus="yes">
        <source>Traced in %n colours, matching %1 % of its pixels. </source>
        <comment>Traced in %n colour, matching %1 % of its pixels. </comment>
        <translation>
            <numerusform>Obrysowano w %n kolorze, zgodność %1 % pikseli. </numerusform>
            <numerusform>Obrysowano w %n kolorach, zgodność %1 % pikseli. </numerusform>
            <numerusform>Obrysowano w %n kolorach, zgodność %1 % pikseli. </numerusform>
        </translation>
    </message>
    <message>
        <source>It prints as the picture looks.</source>
        <translation>Drukuje się tak, jak wygląda obraz.</translation>
    </message>
    <message>
        <source>It prints otherwise than the picture looks:</source>
        <translation>Drukuje się inaczej, niż wygląda obraz:</translation>
    </message>
    <message>
        <source>Can not add the logo: %1.</source>
        <translation>Nie można dodać logo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Some part files cannot be read, and their parts are left out:

</source>
        <comment>A part file cannot be read, and its part is left out:

</comment>
        <translation>
            <numerusform>Nie można odczytać pliku wkładki; jego wkładka jest pominięta:

</numerusform>
            <numerusform>Nie można odczytać niektórych plików wkładek; ich wkładki są pominięte:

</numerusform>
            <numerusform>Nie można odczytać niektórych plików wkładek; ich wkładki są pominięte:

</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more.
</source>
        <translation>... i %1 więcej.
</translation>
    </message>
    <message numerus="yes">
        <source>
The files are left as they are, and their numbers are never given to other parts; once a file is mended, its part is back the next time the Sign menu opens.</source>
        <comment>
The file is left as it is, and its number is never given to another part; once it is mended, its part is back the next time the Sign menu opens.</comment>
        <translation>
            <numerusform>
Plik pozostaje bez zmian, a jego numer nigdy nie zostanie nadany innej wkładce; po naprawie wkładka wróci przy następnym otwarciu menu Tabliczka.</numerusform>
            <numerusform>
Pliki pozostają bez zmian, a ich numery nigdy nie zostaną nadane innym wkładkom; po naprawie pliku jego wkładka wróci przy następnym otwarciu menu Tabliczka.</numerusform>
            <numerusform>
Pliki pozostają bez zmian, a ich numery nigdy nie zostaną nadane innym wkładkom; po naprawie pliku jego wkładka wróci przy następnym otwarciu menu Tabliczka.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wycinanie</translation>
    </message>
    <message>
        <source>Insert Size</source>
        <translation>Rozmiar wkładki</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Własny format</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Dodanie tekstu</translation>
    </message>
    <message>
        <source>Add Symbol</source>
        <translation>Dodanie symbolu</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Dodanie linii</translation>
    </message>
    <message>
        <source>Fit to Insert</source>
        <translation>Dopasowanie do wkładki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przeniesienie</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklejenie</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Edycja wszystkiego</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medyczne</translation>
    </message>
    <message>
        <source>Fire Emergency</source>
        <translation>Pożarowe</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>School/University</source>
        <translation>Szkoła/Uczelnia</translation>
    </message>
    <message>
        <source>EC Symbols</source>
        <translation>Symbole WE</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Arrow Down    RS-101</source>
        <translation>Strzałka w dół    RS-101</translation>
    </message>
    <message>
        <source>Arrow Left    RS-102</source>
        <translation>Strzałka w lewo    RS-102</translation>
    </message>
    <message>
        <source>Arrow Right    RS-103</source>
        <translation>Strzałka w prawo    RS-103</translation>
    </message>
    <message>
        <source>Arrow Up    RS-104</source>
        <translation>Strzałka w górę    RS-104</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Do Not Enter    RS-110</source>
        <translation>Zakaz wstępu    RS-110</translation>
    </message>
    <message>
        <source>Entrance/Exit    RS-111</source>
        <translation>Wejście/Wyjście    RS-111</translation>
    </message>
    <message>
        <source>Fire Exit    RS-120</source>
        <translation>Wyjście ewakuacyjne    RS-120</translation>
    </message>
    <message>
        <source>Handicapped    RS-130</source>
        <translation>Dla niepełnosprawnych    RS-130</translation>
    </message>
    <message>
        <source>Men    RS-140</source>
        <translation>Mężczyźni    RS-140</translation>
    </message>
    <message>
        <source>No Smoking    RS-150</source>
        <translation>Zakaz palenia    RS-150</translation>
    </message>
    <message>
        <source>Restroom    RS-142</source>
        <translation>Toalety    RS-142</translation>
    </message>
    <message>
        <source>Smoking    RS-151</source>
        <translation>Palarnia    RS-151</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Stair    RS-160</source>
        <translation>Schody    RS-160</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Women    RS-141</source>
        <translation>Kobiety    RS-141</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Board Room</source>
        <translation>Sala posiedzeń</translation>
    </message>
    <message>
        <source>Escape Left</source>
        <translation>Ewakuacja w lewo</translation>
    </message>
    <message>
        <source>Escape Right</source>
        <translation>Ewakuacja w prawo</translation>
    </message>
    <message>
        <source>Accessible Toilet</source>
        <translation>Toaleta dla niepełnosprawnych</translation>
    </message>
    <message>
        <source>All-Gender Toilet</source>
        <translation>Toaleta koedukacyjna</translation>
    </message>
    <message>
        <source>Arrow Down Left</source>
        <translation>Strzałka w dół w lewo</translation>
    </message>
    <message>
        <source>Arrow Down Right</source>
        <translation>Strzałka w dół w prawo</translation>
    </message>
    <message>
        <source>Arrow Up Left</source>
        <translation>Strzałka w górę w lewo</translation>
    </message>
    <message>
        <source>Arrow Up Right</source>
        <translation>Strzałka w górę w prawo</translation>
    </message>
    <message>
        <source>Electrical Hazard</source>
        <translation>Niebezpieczeństwo porażenia</translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation>Drzwi wyjściowe</translation>
    </message>
    <message>
        <source>General Warning</source>
        <translation>Ostrzeżenie ogólne</translation>
    </message>
    <message>
        <source>Stairs Down</source>
        <translation>Schody w dół</translation>
    </message>
    <message>
        <source>Stairs Up</source>
        <translation>Schody w górę</translation>
    </message>
    <message>
        <source>Wet Floor</source>
        <translation>Mokra podłoga</translation>
    </message>
    <message>
        <source>Defibrillator</source>
        <translation>Defibrylator</translation>
    </message>
    <message>
        <source>Eye Wash</source>
        <translation>Płukanie oczu</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Pierwsza pomoc</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Szpital</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Apteka</translation>
    </message>
    <message>
        <source>Stretcher</source>
        <translation>Nosze</translation>
    </message>
    <message>
        <source>Assembly Point</source>
        <translation>Miejsce zbiórki</translation>
    </message>
    <message>
        <source>Emergency Telephone</source>
        <translation>Telefon alarmowy</translation>
    </message>
    <message>
        <source>Fire Alarm</source>
        <translation>Przycisk alarmu pożarowego</translation>
    </message>
    <message>
        <source>Fire Blanket</source>
        <translation>Koc gaśniczy</translation>
    </message>
    <message>
        <source>Fire Extinguisher</source>
        <translation>Gaśnica</translation>
    </message>
    <message>
        <source>Fire Hose</source>
        <translation>Hydrant wewnętrzny</translation>
    </message>
    <message>
        <source>No Lift in Fire</source>
        <translation>Nie używać windy w razie pożaru</translation>
    </message>
    <message>
        <source>Refuge Area</source>
        <translation>Strefa schronienia</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Rower</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation>Schody ruchome</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Winda</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taksówka</translation>
    </message>
    <message>
        <source>EV Charging</source>
        <translation>Ładowanie pojazdów elektrycznych</translation>
    </message>
    <message>
        <source>Cafeteria</source>
        <translation>Kawiarnia</translation>
    </message>
    <message>
        <source>Computer Room</source>
        <translation>Pracownia komputerowa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <translation>Sala wykładowa</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Baby Change</source>
        <translation>Przewijak</translation>
    </message>
    <message>
        <source>Drinking Water</source>
        <translation>Woda pitna</translation>
    </message>
    <message>
        <source>Hearing Loop</source>
        <translation>Pętla indukcyjna</translation>
    </message>
    <message>
        <source>Lockers</source>
        <translation>Szafki</translation>
    </message>
    <message>
        <source>No Mobile Phones</source>
        <translation>Zakaz używania telefonów komórkowych</translation>
    </message>
    <message>
        <source>Recycling</source>
        <translation>Recykling</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>No Food or Drink</source>
        <translation>Zakaz jedzenia i picia</translation>
    </message>
    <message>
        <source>Staff Only</source>
        <translation>Tylko dla personelu</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Pochylnia</translation>
    </message>
    <message>
        <source>Waiting Room</source>
        <translation>Poczekalnia</translation>
    </message>
    <message>
        <source>Mail Room</source>
        <translation>Pokój pocztowy</translation>
    </message>
    <message>
        <source>Quiet Room</source>
        <translation>Pokój ciszy</translation>
    </message>
    <message>
        <source>Parent Room</source>
        <translation>Pokój dla rodzica z dzieckiem</translation>
    </message>
    <message>
        <source>Safety Shower</source>
        <translation>Natrysk bezpieczeństwa</translation>
    </message>
    <message>
        <source>Hand Washing</source>
        <translation>Mycie rąk</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Prysznic</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restauracja</translation>
    </message>
    <message>
        <source>Kitchenette</source>
        <translation>Aneks kuchenny</translation>
    </message>
    <message>
        <source>No Dogs</source>
        <translation>Zakaz wprowadzania psów</translation>
    </message>
</context>
</TS>
