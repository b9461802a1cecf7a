<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Status of a recording: no alarm level was triggered (not the word of a button).</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AuditSpool</name>
    <message>
        <source>%1 is a link, a file or another account&apos;s folder: audit trail entries that cannot be written are not kept there.</source>
        <translation>%1 jest dowiązaniem, plikiem lub folderem innego konta: wpisy ścieżki audytu, których nie można zapisać, nie są tam przechowywane.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[uszkodzone bajty: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[pierwsze %1 bajtów tego dnia nie jest wyświetlanych: dzień jest zbyt duży, by pokazać go w całości]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>od bajtu %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>wiersz, który nie jest nagłówkiem wpisu</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>komunikat ze znakami, których nie zawiera żaden wpis</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>komunikat wyglądający jak nagłówek wpisu</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>wpis niezakończony pustym wierszem</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>wiersz dłuższy niż w jakimkolwiek wpisie</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>niepełny wpis</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nazwa aplikacji</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.01&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Preferences: configuration profiles exported to and imported from a JSON file.&lt;/li&gt;
&lt;li&gt;Preferences: manual X and Y ranges of the logger PDF graph.&lt;/li&gt;
&lt;li&gt;Graph themes White, Grey and Dark.&lt;/li&gt;
&lt;li&gt;Logger time zone taken from the chosen location, with daylight-saving time.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.01&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Preferencje: profile konfiguracji eksportowane do pliku JSON i importowane z niego.&lt;/li&gt;
&lt;li&gt;Preferencje: ręczne zakresy X i Y wykresu w PDF rejestratora.&lt;/li&gt;
&lt;li&gt;Motywy wykresu: biały, szary i ciemny.&lt;/li&gt;
&lt;li&gt;Strefa czasowa rejestratora pobierana z wybranej lokalizacji, z czasem letnim.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Opracowane przez zespół programistów %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>liczba punktów nie pozwala na dopasowanie.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>punkty mają wspólną wartość wzorca, więc nie wyznaczają wszystkich współczynników.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>obliczenia nie powiodły się (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>współczynnik nie jest liczbą skończoną.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>punkty mają wspólną wartość wzorca, więc nie wyznaczają nachylenia.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Nie wykonano dopasowania temperatury: plik wzorcowania zawiera mniej niż %1 punktów; jego współczynniki zostają zachowane.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Nie wykonano dopasowania temperatury: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>korekta nie jest liczbą skończoną.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Nie wykonano dopasowania wilgotności: plik wzorcowania zawiera mniej niż %1 punktów; jego współczynniki zostają zachowane.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Nie wykonano dopasowania wilgotności: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Błąd rejestratora (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Błąd rejestratora (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Błąd trendu (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Błąd trendu (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Błąd po korekcie (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Błąd po korekcie (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend po korekcie (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend po korekcie (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Wilgotność (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Błąd (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Błąd (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: nie można otworzyć pliku wzorca</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>mniej niż cztery pola</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>brak daty i godziny</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>niemożliwa data lub godzina</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>wartość nie jest liczbą</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: pominięto %n wiersz, pierwszy: wiersz %2 (%3)</numerusform>
            <numerusform>%1: pominięto %n wiersze, pierwszy: wiersz %2 (%3)</numerusform>
            <numerusform>%1: pominięto %n wierszy, pierwszy: wiersz %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Wewn. </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Zewn. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> różnica:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastawa</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Wz.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Przygotowanie automatycznej procedury CalCert...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Wybór rejestratora:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Ustaw przed korektą:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Ustaw po korekcie:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Ustaw korektę:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Sprawdzanie wyników:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Tworzenie raportu CalCert:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: rozmiar tekstu %2 jest poza zakresem od 1 do 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>Obraz świadectwa %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>Obraz świadectwa %1 nie jest plikiem JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Wiersz %1 szablonu świadectwa &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>Ostatni umieszczony wiersz szablonu świadectwa</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Szablon świadectwa %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Nie można utworzyć dokumentu świadectwa.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Nie można zapisać dokumentu świadectwa (błąd libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Nie można zapisać świadectwa jako %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Dokument świadectwa napotkał błąd libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Przed korektą</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Po korekcie</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Wzorzec T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Odczyt T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchyłka</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Odczyt T.otocz.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Wzorzec RH</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Odczyt RH</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Kryterium akceptacji</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Zgodny</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niezgodny</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku punktów nastawy %1: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Nie można zapisać pliku tabeli wzorcowania %1.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku tabeli wzorcowania %1: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>Wiersz %1 szablonu świadectwa &quot;%2&quot; nachodzi na wiersz %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>Wiersz %1 szablonu świadectwa &quot;%2&quot; nachodzi na tabelę świadectwa.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>Obrazu certyfikatu %1 nie można umieścić w %2, %3 w skali %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>serwer przesłał pusty plik</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>Zapisane ustawienia są uszkodzone i pozostawiono je bez zmian.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Profile zostały zmienione w innym miejscu; są odczytywane ponownie.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Przyciski szablonów zostały zmienione w innym miejscu; są odczytywane ponownie.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Folder udostępniony %1 jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Nie wybrano pliku firmware.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Typ rejestratora:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Bieżąca wersja firmware:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nowy plik firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nowa wersja firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Sprawdź firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aktualizacja firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Brak rejestratora do aktualizacji.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>Rejestrator nie ma numeru seryjnego: nie można by go odnaleźć po trybie aktualizacji. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Plik firmware %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 to firmware innego modelu rejestratora.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Nie można przekonwertować pliku firmware %1.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 zawiera firmware dla wersji sprzętu %2; ten rejestrator ma wersję sprzętu %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Oczekiwanie na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Przygotuj aktualizację firmware</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Nie można zapisać pliku kopii zapasowej %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Wgraj firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Uruchom ponownie rejestrator</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Nie można przełączyć rejestratora w tryb aktualizacji; kopia zapasowa jest w %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Wgrywanie firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Nie można zapisać polecenia zegara.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Wgrywanie firmware nie powiodło się: %1 Kopia zapasowa jest w %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Ponowna konfiguracja rejestratora...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>Rejestrator powrócił jako inny model; jego konfiguracji nie zapisano z powrotem. Kopia zapasowa jest w %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Nie można ponownie odczytać pliku kopii zapasowej %1.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>Rejestrator odłączono przed zapisaniem jego konfiguracji; kopia zapasowa jest w %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>nie znaleziono pól szablonu PDF rejestratora</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>nie można zapisać polecenia zegara</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>nie można zapisać nagłówka pliku danych</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>nie można skopiować PDF rejestratora na wolumin</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>nie można zapisać polecenia</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>zapis nie ma sterownika</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Nie można zapisać z powrotem konfiguracji: %1. Kopia zapasowa jest w %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualizacja zakończona...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Tylko użytkownik z prawem konfiguracji może zaktualizować oprogramowanie sprzętowe.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Plik firmware %1 nie kończy się na &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Nie można odczytać pliku firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Plik firmware %1 nie kończy się rekordem końcowym.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>Wiersz %1 pliku firmware %2 nie jest rekordem HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>Wiersz %1 pliku firmware %2 ma błędną sumę kontrolną.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 nie jest obrazem firmware dla tego rejestratora: %2 bajtów zamiast %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>Obraz firmware %1 jest uszkodzony: suma kontrolna %2 zamiast %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 nie jest plikiem firmware &quot;.hex&quot; ani &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Nie można zapisać obrazu firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Nie można odczytać obrazu oprogramowania układowego %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>Strona główna %1 jest niedostępna</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Nie można załadować strony %1. Sprawdź połączenie tego komputera z Internetem, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Upewnij się, że wybrano właściwą lokalną strefę czasową.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Strefę czasową można zmienić w &quot;Preferencjach&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Tylko administrator może zmienić strefę czasową w &quot;Preferencjach&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Liczba pomiarów</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opcje LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Naprzemiennie temp./wilg.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Wilg. duża / temp. mała</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Pokaż temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Zakresy PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Ustaw maks. / min.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go odczytać. Nie jest używany.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go odczytać. Zachowano go jako %2 i nie jest używany.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Ponowne wczytanie rejestratora: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Odrzucona nazwa pliku firmware: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>Lista firmware na serwerze nie wskazuje żadnego poprawnego pliku.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Nie można pobrać współczynników wzorcowania z serwera: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Aktualizacja świadectwa wzorcowania nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Nie znaleziono pliku wzorcowania na serwerze.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Nie można pobrać pliku wzorcowania z serwera: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Nie można pobrać listy firmware z serwera: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Nie znaleziono informacji o aktualizacji na serwerze:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Współczynniki wzorcowania z serwera nie pasują do tego rejestratora.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Pobrano nowe współczynniki wzorcowania; zostaną przesłane do uKeg podczas następnej konfiguracji.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Nowa data wzorcowania: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Termin następnego wzorcowania: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Zaktualizowano opis świadectwa wzorcowania:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Zaktualizowano daty świadectwa wzorcowania:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Nie można zapisać pliku firmware: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Nie można pobrać pliku firmware: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Dostępna jest nowa wersja: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Czy chcesz wykonać tę aktualizację?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Aplikacja jest aktualna: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Pliki zostały zapisane:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Plik danych %1 jest uszkodzony: jego nagłówek nie należy do tego modelu rejestratora. Dane rejestratora nie zostały pobrane.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Nie można odczytać pliku danych %1. Dane rejestratora nie zostały pobrane.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>Rejestrator został odłączony przed odczytaniem pliku danych %1. Nic nie zostało pobrane.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Plik kalibracji %1 nie został przyjęty: bieżący jest teraz inny zapis.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>Eksport zawiera tylko zapisy modelu %1. Pominięto: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Plik danych %1 jest krótszy niż jego nagłówek, być może wciąż jest zapisywany: zostanie odczytany ponownie. Na razie nic nie pobrano.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Raport wielu rejestratorów zawiera tylko zapisy rejestratorów LCD wieloczujnikowych. Pominięto: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Raport zawiera tylko zapis %1. Pominięto: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Zmiana zapisu została przerwana przez zakończenie programu: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>Automatyczny zapis nie mógł zapisać tych plików %1:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Bez hasła</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Wprowadź ponownie nowe hasło</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksymalna długość hasła: 16 znaków</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Ten rejestrator / plik jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Następna próba możliwa za %1 s.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Raport jakości                 Plik utworzony:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Protokół Quelvo obróbki cieplnej (wirusy)    Plik utworzony:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>The old file %1 cannot be removed.</source>
        <translation>Nie można usunąć starego pliku %1.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Brak rejestratora LCD z jednym czujnikiem, dla którego można zapisać szablon.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>Zakres rejestratora od %1 do %2 jest uszkodzony: nie zapisano szablonu.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>Biblioteka PDF nie może utworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Rejestrator wielorazowy</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. czas trasy:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Skonfigurowany przez:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Data konfiguracji:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Poza limitami</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stan alarmów/statystyki</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Podsumowanie / statystyki         Plik utworzony:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura śr.:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w limitach:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Następne wzorcowanie:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Ten uKeg o dokładności +/-0,5°C od -40°C do -10°C, +/-0,3°C od -10°C do 80°C (+/-0,9°F od -40°F do 14°F, +/-0,6°F od 14°F do 176°F) i rozdzielczości 0,01°C (°F) został wzorcowany w zakresie temperatury w komorze wzorcowania Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ten v7Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został wzorcowany w komorze wzorcowania Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Użyte wyposażenie wzorcowe ma spójność pomiarową z National Institute of Standards and Technology. Przyrząd:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Nie można zapisać szablonu PDF rejestratora %1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Wilgotność %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Początek cyklu:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Koniec cyklu:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Czas cyklu:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Liczba rejestr.:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Najwyższa:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Najniższa:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punkty ciepłe &amp; zimne</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punkty wysokie &amp; niskie</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Raport utworzono na podstawie następującego zbioru surowych danych:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Plik utworzony przez:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Lcd ma dokładność ±0,2°C od -40°C do +80°C i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ten v7Lcd ma dokładność ±0,3°C od -40°C do +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ten v7Lcd ma dokładność ±0,3°C od -40°C do +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ten v7Lcd ma dokładność ±2,0%RH od 0%RH do 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Użyte wyposażenie wzorcowe ma spójność pomiarową z National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Jednorazowy temp. wewn.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Wielokrotny temp./wilg.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Wielokrotny temp. zewn.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Wielokrotny temp. wewn.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Wielokrotny wysoka temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Wielokrotny temp./wilg. wewn.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Ten v7Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został sprawdzony w komorze klimatycznej Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Lcd ma dokładność +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Opóźnienie startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start czasowy</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto liczbę pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stop czasowy</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Godzina/data (dd/mm/rr)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Liczba odczytów</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>czas letni</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maks.:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność min.:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność śr.:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ten v7Lcd o dokładności +/-0,2°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został wzorcowany w komorze wzorcowania Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Deklaracja dokładności: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Mu o typowej dokładności temperatury +/-0,2°C od -40°C do +80°C (od -40°F do +176°F), czasie odpowiedzi (T63%) 2 s i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Mu ma dokładność +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten v7Lcd o typowej dokładności wilgotności względnej 1,8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ten v7Mu o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został wzorcowany w komorze wzorcowania Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7HT o dokładności +/-0,2°C od -40°C do +125°C (od -40°F do +257°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten v7MuH o typowej dokładności wilgotności względnej 1,8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten v7Mu o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Wewn.:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Zewn.:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>%1: %2</source>
        <comment>legend entry: recording, channel</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No readings: %1</source>
        <translation>Brak odczytów: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Światło wewnętrzne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura zewnętrzna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Wilgotność (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura otoczenia (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Oczekiwanie na nr seryjny z kodu kreskowego</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Zatrzymywanie v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Zatrzymywanie v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Zatrzymywanie v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Zapisz VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Odczytaj czujnik</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Sprawdź wersję</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Sprawdź wersję: BŁĄD</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Pobierz z serwera ustawienia korekty wzorcowania</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>BŁĄD: nie można pobrać pliku wzorcowania z serwera: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>BŁĄD: nie znaleziono pliku wzorcowania...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty wzorcowania</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>BŁĄD temperatury = %1°C
Ten rejestrator nie jest skonfigurowany!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>BŁĄD temperatury = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>BŁĄD wilgotności = %1%
Ten rejestrator nie jest skonfigurowany!!!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>BŁĄD wilgotności = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data i godzina rejestratora=%1
są błędne: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Błąd typu rejestratora. Szablon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Wczytaj szablon: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Podwójna kontrola...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>BŁĄD: plik kalibracji nie został przyjęty...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>Limit produkcji &quot;%1&quot; nie jest liczbą: ustaw limity ponownie na karcie Produkcja.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>BŁĄD: Nie można było zapisać numeru seryjnego %1, więc nie został użyty: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Folder główny</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Twórz podfolder według:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (rrrrmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nazwa pliku po separatorze &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Czas wschodni - Ontario &amp;amp; Quebec - większość lokalizacji&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Bieżący czas we wskazanej lokalizacji:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separator CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Separator dziesiętny Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia aktywacji MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Opóźnienie przycisku start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Wyłącz automatyczną aktualizację</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Po wykryciu rejestratora</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Przełącz kartę</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Dodaj datę i godzinę do nazwy pliku.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Zapisz VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatyczne wczytanie</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sygnał przycisku</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sygnał alarmu</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kolor / grubość / motywy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Krzywa nr 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm bardzo wysoki</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm wysoki</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm bardzo niski</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numer seryjny (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Styl: linie</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Styl: wypełniony</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opcje danych:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Dodaj specyfikacje</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Dodaj alarmy</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Dodaj statystyki</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Dodaj dane</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Bez kolorów</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Kolorowy tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Kolorowe tło</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchr. multi-link wg daty i godziny</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchr. multi-link od pierwszego pomiaru</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Kolor / grubość PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Zakresy X &amp;&amp; Y w PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Zakres ręczny</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Pobierz zakres z wykresu</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Początek X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Koniec X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opcje PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Dodawaj dane do plików PDF tworzonych przez tę aplikację</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Otwórz PDF po utworzeniu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Wzorcowanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Tryb surowych danych</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T wewn.=skorygowana / T zewn.=surowa</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Wymuś włączony LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Wzorcowanie przed korektą (zapis pliku wzorcowania w ścieżce dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ścieżka ustawień użytkowników / administratora</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ścieżka zdalna</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres serwera CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nazwa użytkownika FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Hasło FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edycja profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Plik szablonu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystko</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importuj wszystko</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Bieżący czas we wskazanej lokalizacji: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ścieżka wzorcowania</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ścieżka użytkowników / administratora</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Zapisz profile</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Nie można zapisać profili w %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Otwórz profile</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>GMT:%1 </source>
        <translation>GMT:%1 </translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>T wewn.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T zewn.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T otoczenia</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Wewn. R.H.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux wewn.</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm bardzo wysoki:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Bardzo wysoki – opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Bardzo wysoki – opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Bardzo wysoki – poza specyfikacją:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm wysoki:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Wysoki – opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Wysoki – opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Wysoki – poza specyfikacją:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niski:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niski – opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niski – opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niski – poza specyfikacją:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm bardzo niski:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Bardzo niski – opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Bardzo niski – opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Bardzo niski – poza specyfikacją:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parametr nieustawiony</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Wiele:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Jedn. wilg.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Jedn. lux:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Zakres światła:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następne wzorcowanie:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Wzorcowanie z korektą:</translation>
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
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start czasowy</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Osiągnięto liczbę pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stop czasowy</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Opóźnienie startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura śr.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Czas w specyfikacji:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Licznik:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Szablon nr</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Szablon nr %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>%1 (*%2);;</source>
        <translation>%1 (*%2);;</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The users file cannot be read.</source>
        <translation>Nie można odczytać pliku użytkowników.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Użytkownik: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Wylogowano: Twoje konto zostało usunięte.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Wylogowano: Twoje konto zostało dezaktywowane.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Wylogowano: Twoje konto wygasło.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 zawiera pliki, których żadna kopia zapasowa nie zapisuje: %2. Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 nie zawiera pliku kontrolnego &quot;check.txt&quot;: to nie jest kopia zapasowa. Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Pliki w %1 zajmują więcej, niż może mieć folder użytkowników: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Pliki w %1 nie zgadzają się z plikiem kontrolnym &quot;check.txt&quot;: kopia zapasowa jest uszkodzona lub została zmieniona. Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 jest używany przez inne okno i nie został zastąpiony: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Nieudanych logowań nie można liczyć w %1: są liczone w %2 na tym komputerze.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Nieudane próby są właśnie liczone przez inne okno, program lub konto (%1): ta próba nie została sprawdzona. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Ta próba nie została sprawdzona: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>Folder użytkowników %1 został przeniesiony lub zastąpiony podczas przywracania: niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Nie można otworzyć folderu użytkowników %1 (%2): niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>Nie można odczytać %1 (%2): niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 zmienił się podczas przywracania: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrator</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>podgląd</translation>
    </message>
    <message>
        <source>download</source>
        <translation>pobieranie</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>konfiguracja</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>usunięty</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>nieaktywny</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>dodano konto: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>usunięto konto: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>uprawnienia %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>hasło zastąpione</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>poprzednie hasło zastąpione</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>zmieniono konto: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>żadne konto nie zostało zmienione</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 więcej do &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 nie zawiera aktywnego administratora, który mógłby się zalogować: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Dzień przywrócony z folderu kopii %1: wpisy po tym są jego tamtejszą kopią</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Wpisy przywrócone z folderu kopii %1: wpisy po tym pochodzą z jego tamtejszej kopii</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>rozszerzono %1 z kopii (%2 bajtów, SHA-256 %3) o wpisy: %4, po wpisie mówiącym, że zostały przywrócone: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Rozpoczęto przywracanie z %1 (część %2 z %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Przywracanie z %1 (część %2 z %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Przywracanie z %1: program zakończył się po umieszczeniu plików, a przed zapisaniem tego wpisu: pozostały na miejscu, tak jak wymienia je wpis zamiaru</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>nie można odczytać zastępowanego pliku użytkowników</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>utworzono %1: %2 bajtów, kont: %3, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>zastąpiono %1: %2 bajtów, kont: %3, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 zachowany bez zmian: zawiera więcej niż jego kopia (o %2 bajtów)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 zachowany bez zmian: różni się od kopii od bajtu %2 (ma %3 bajtów, kopia %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 dodałby do %2, który nie kończy się całym wpisem: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 zawiera coś, czego nie zawiera żaden wpis programu, %2: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>utworzono %1 z kopii (%2 bajtów, wpisów: %3, SHA-256 %4), po pierwszym wpisie mówiącym o przywróceniu: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>zastąpiono %1 kopią o tych samych bajtach (%2 bajtów, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Rozpoczęto przywracanie z %1: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Przywracanie z %1 zmieniłoby więcej, niż może wymienić jeden wpis dziennika audytu: przywróć je w częściach. Nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>Nie można zachować na dysku wpisu przywracania w dzienniku audytu: nic nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Przywracanie z %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Przywracanie przerwane przez zakończenie programu: to, co umieściło, zostało cofnięte (dzień, który od tego czasu otrzymał wpisy, je zachowuje)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Przywracanie z %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>niczego nie przywrócono</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Przywracanie z %1 odrzucone: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>Nie udało się zachować %1 wpisów dziennika audytu między %2 a %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>kończy się przed ostatnim rekordem</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>po ostatnim rekordzie następuje %1 bajtów</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>nazwa użytkownika %1 należy do dwóch kont</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>nazwa %1 użytkownika %2 zawiera znak, który nie jest widoczny (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>nazwa %1 użytkownika %2 czyta się jak nazwa %3 użytkownika %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>nazwa %1 użytkownika %2 została wcześniej nadana użytkownikowi %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>żaden aktywny użytkownik nie ma prawa administratora</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Został odrzucony: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 został odrzucony jako plik użytkowników, %2: niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 nosi nazwę folderu przywracania programu, ale nic w nim nie wskazuje, że utworzył go program: pozostawiono go bez zmian, ze wszystkim, co zawiera</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(część %1 z %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>rekord %1 (bez nazwy użytkownika)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>użytkownik %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>data wygaśnięcia konta (%1) ma bajt specyfikacji czasu 0x%2, którego ten program nie zapisuje</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>data wygaśnięcia konta (%1) nie zawiera daty i godziny w postaci zapisywanej przez ten program (bajty %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>hasło</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>numer pracownika</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>uprawnienia</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>aktywne konto</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 nosi nazwę rekordu jeszcze nienazwanego, której ten program nigdy nie zapisuje</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>rekord %1 pliku nie ma nazwy użytkownika, a zawiera: %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>zawiera rekordy kont, nie tylko porzucone nazwy</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Nie można zapisać historii nazw %1: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>została odrzucona</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 zostaje odrzucony jako historia nazw, %2: niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 zawiera historię nazw bez swojego pliku użytkowników: to nie jest kopia zapasowa. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 zachowuje %2 porzuconych nazw z folderu użytkowników obok nazw ze swojej kopii</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 zapisany razem z plikiem użytkowników: %2 porzuconych nazw</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 zawiera konta naruszające zasady tej wersji, zgłaszane administratorowi przy każdym logowaniu: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>jeszcze %1</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Administrator może to zmienić na karcie Użytkownik / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Żaden administrator nie może się teraz zalogować z tym plikiem użytkowników: zakończ program; przy następnym uruchomieniu podana zostanie droga przywrócenia pliku użytkowników z kopii zapasowej.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Konto %1 wygasło o %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Konto %1 jest nieaktywne.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>wygaśnięcie konta %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>numer pracownika %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>imię %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>jego nazwy pozostają zwolnione: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>nazwisko %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>nie pozostałby żaden aktywny administrator</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>żaden administrator nie może się nim zalogować (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>po %1 żaden administrator nie mógłby się zalogować, a użytkownik %2 może do %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>odnowienie hasła %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>administrator %1 wygasł o %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>administrator %1 nie ma daty wygaśnięcia konta</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>administrator %1 nie ma hasła, które logowanie może sprawdzić</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>administrator %1 jest nieaktywny</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>plik użytkowników zawierałby %1 rekordów, więcej niż %2, które może pomieścić</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>odblokowanie przez %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Brak pliku użytkowników %1 i nie można go tam utworzyć: nikt nie może się zalogować, dopóki nie będzie to możliwe.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nowe hasło użytkownika / administratora.
Wprowadź stare hasło i dwukrotnie nowe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Nowe hasło musi mieć co najmniej 6 znaków, w tym cyfrę i wielką literę.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>Stare hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nowe hasło użytkownika / administratora.
Nie ma jeszcze starego hasła: wpisz nowe dwa razy.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Logowanie użytkownika / administratora</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Następna próba możliwa za %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Twoja próba zostanie wtedy sprawdzona.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Nowy plik kPod...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Brak pliku danych rejestratora do aktualizacji.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>Podłączony rejestrator nie jest rejestratorem skrzynkowym.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>Rejestrator nie ma pliku poleceń %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Nie można wysłać do rejestratora polecenia aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Zapis firmware do rejestratora nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Nie można wysłać do rejestratora poleceń instalacji firmware.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych tras.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 nie zawiera obrazu firmware dla wersji sprzętu %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Brak pliku danych rejestratora do aktualizacji.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>Podłączony rejestrator nie jest rejestratorem LCD z jednym czujnikiem.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware dla wersji sprzętu %1 nie pasuje do tego rejestratora (wersja sprzętu %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Obok pliku danych rejestratora %1 nie ma pliku firmware.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Nie można wysłać do rejestratora polecenia aktualizacji firmware.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;g&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Zawartość rejestratora dla wilgotności:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Zawartość rejestratora dla temperatury:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych tras.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 nie zawiera obrazu firmware dla wersji sprzętu %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Brak pliku danych rejestratora do aktualizacji.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>Podłączony rejestrator nie jest wieloczujnikowym rejestratorem LCD.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware dla wersji sprzętu %1 nie pasuje do tego rejestratora (wersja sprzętu %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Obok pliku danych rejestratora %1 nie ma pliku firmware.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Nie można wysłać do rejestratora polecenia aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura śr.:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w limitach:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maks.:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność min.:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność śr.:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr seryjny czujnika:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;g&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Zawartość rejestratora dla wilgotności:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Zawartość rejestratora dla temperatury:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Zawartość rejestratora dla otoczenia:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych tras.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Słaba bat.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 nie zawiera obrazu firmware dla wersji sprzętu %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Brak pliku danych rejestratora do aktualizacji.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>Podłączony rejestrator nie jest rejestratorem wielokrotnego użytku.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware dla wersji sprzętu %1 nie pasuje do tego rejestratora (wersja sprzętu %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Obok pliku danych rejestratora %1 nie ma pliku firmware.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>Rejestrator nie ma pliku firmware %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Nie można wysłać do rejestratora polecenia aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Zapis firmware do rejestratora nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura śr.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w limitach:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maks.:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność min.:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność śr.:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;g&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Żaden program na tym komputerze nie mógł otworzyć tego pliku:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Żadna przeglądarka internetowa na tym komputerze nie mogła otworzyć tego adresu:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Zapis części %1 z %2 firmware do rejestratora nie powiódł się: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Nie można zapisać tymczasowego pliku firmware: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Kopiowanie firmware do rejestratora nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Nie można zapisać oprogramowania układowego w rejestratorze: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>każde konto (jego uprawnienia pozwalają pisać innym)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>jego właściciel %1, który nie należy do grupy %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>konta jego grupy %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>konto %1 (wpis ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>konta grupy %1 (wpis ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>konto %1 (domyślny wpis ACL, dla każdego pliku w nim utworzonego)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>konta grupy %1 (domyślny wpis ACL, dla każdego pliku w nim utworzonego)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>konta grupy %1, którą otrzymałyby pliki tworzone tam przez program (folder nie ma bitu set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>każdy, kto mógł umieścić tam %1 na drodze do niego</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>każdy, komu jego ACL pozwala pisać (nie udało się jej odczytać: nie możesz go otworzyć)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Znajduje się w udziale sieciowym (CIFS), którego właściciele i uprawnienia wynikają ze sposobu zamontowania: zamontuj go z opcjami gid=%1,file_mode=0660,dir_mode=0770 oraz uid= kontem tej grupy albo ustaw inną ścieżkę zdalną.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Znajduje się w eksporcie NFS, którego właściciele pochodzą z serwera: gdy eksport sprowadza wszystkich właścicieli do jednego (all_squash), każdy plik należy do tego jednego konta; eksportuj go bez all_squash (root_squash zachowuje własne pliki każdego konta).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>identyfikator grupy %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>Do folderu użytkowników %1 mogą pisać konta spoza jego grupy %2: %3. Program nie przechowuje tam niczego swojego.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Ustaw inną ścieżkę zdalną, prowadzącą tylko przez foldery roota i kont tej grupy.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Zamknij go dla nich (%1) albo ustaw inną ścieżkę zdalną.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 należy do %2, a konta spoza grupy %3 jego folderu mogą go zapisywać: %4. Nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Sprawdź, co zawiera; następnie zamknij go dla nich lub usuń (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 nie jest zwykłym plikiem (folder, urządzenie lub potok): nie został odczytany.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 jest większy, niż może być plik tego rodzaju: nie został odczytany.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>Nie odczytano %1: droga do niego prowadzi przez %2, dowiązanie innego konta w folderze, który nie należy ani do Ciebie, ani do tego konta; dowiązanie nie zostało użyte.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>Nie odczytano %1: droga do niego prowadzi przez %2, dowiązanie innego konta w folderze, do którego mogą zapisywać inni; dowiązanie nie zostało użyte.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>Nie odczytano %1: droga do niego prowadzi przez %2, dowiązanie innego konta, do którego prowadzi %3, a to mógł tam umieścić ktoś inny niż Ty lub root; dowiązanie nie zostało użyte.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>Nie odczytano %1: droga do niego prowadzi przez %2, dowiązanie o drugiej nazwie w folderze, do którego mogą zapisywać inni, które mógł mu nadać każdy, kto może tam zapisywać; dowiązanie nie zostało użyte.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 stał się dowiązaniem podczas otwierania (umieścił je tam inny program lub konto): nie został odczytany. Otwórz go ponownie.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>Nie można zapisać %1, więc w rejestratorze niczego nie zmieniono</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Już zmieniono w rejestratorze: %2. Rejestrator trzeba skonfigurować ponownie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Niczego nie scalono: foldery temperatury i wilgotności nie zawierają nagrań, które tworzą parę.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>Zmiana nie została zapisana.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>Użytkownik %1 został zmieniony w innym miejscu; lista jest odczytywana ponownie.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>Folder użytkowników %1 jest plikiem, a nie folderem: nie można zapisać użytkowników, haseł ani ścieżki audytu.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Nie można zapisywać w folderze użytkowników %1: nie można zapisać użytkowników, haseł ani ścieżki audytu.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Ta ścieżka domowa jest plikiem, a nie folderem: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Wpisów ścieżki audytu nie można było ani zapisać, ani zachować na później: utracono %1 wpisów.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Następne wzorcowanie:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Przesunięcie wilg.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Bieżąca trasa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. tras (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Przesunięcie temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aktualizuj daty wzorcowania</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Liczba resetów</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguracja / alarmy</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Bardzo niski</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>z opóźnieniem</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Ręczne kasowanie alarmów</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Przycisk stop aktywny</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatyczny czas startu</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatyczny czas zatrzymania</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Start ręczny z opóźnieniem</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Automatyczny start wg temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED na żądanie</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD zawsze włączony</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ponowny start ręczny aktywny</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Czas rejestracji</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Interwał pomiaru</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX aktywny</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Dodaj / edytuj tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Zapisz i aktualizuj dane</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Bez pytania</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownik / administrator</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID pracownika:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto wygasa:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Przeglądający</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktywny?</translation>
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
        <source>Pass. expires (days):</source>
        <translation>Hasło wygasa (dni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Po wygaśnięciu hasła konto może odblokować:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Dodaj wiadomość do ścieżki audytu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Czas do wylogowania (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Ścieżka audytu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produkcja seryjna</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ścieżka produkcji</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Sprawdź datę i godzinę &lt;60 s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Czytnik kodów kreskowych aktywny</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Odczyt czujnika (min/maks, T/W)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Sprawdź liczbę resetów</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymaj rejestrator</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Sprawdź wersję firmware</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Pobierz wzorcowanie z serwera</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Zapisz VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. liczba pomiarów</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Zwiększ nr opisu</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Wyczyść wzorcowanie</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Pozycja wzorc.</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rząd:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Wzorcowanie</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktywna korekta</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punkty wzorcowania (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Pobierz, ustaw &amp; konfiguruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Liczba punktów:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informacje o wzorcowaniu</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchronizuj przebiegi wzorca i rejestratora</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Po korekcie</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Rozpocznij proces wzorcowania</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Przed korektą</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Pierwsze wzorcowanie</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Plik wz. W:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ścieżka PDF:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Plik wz. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Ścieżka xTD:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Liczba punktów:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilność +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Dokładność +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Wilg. Tmin/Tmaks</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Domyśl.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Komora</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela przeliczeń komory</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Położenie wzorca</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Podłącz ponownie rejestrator, aby odświeżyć dane.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Przełącz rejestrator w tryb administratora.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Przełącz rejestrator w tryb użytkownika.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Wz.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Bież.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ścieżka wilg.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ścieżka temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ścieżka końcowa:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Deklaracja z VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Deklaracja dla partii</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Deklaracje seryjne</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nr ser.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Odczytaj CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchr. czasu</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Pobierz z konfiguracji</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Sprawdź CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Utwórz deklarację</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Raport cieplny</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Odśwież VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Rejestratory / pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Tryb odzyskiwania</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Oceń ponownie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debugowanie</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Utwórz nowy plik v7Lcd</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Utwórz nowy plik q8</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytaj szablon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Zapisz plik tekstowy</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Zapisz Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Zapisz plik Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>uKeg</source>
        <translation>uKeg</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Zamknij ten plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programuj rejestrator</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport wzorcowania</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty wzorcowania</translation>
    </message>
    <message>
        <source>v7LcdMu</source>
        <translation>v7LcdMu</translation>
    </message>
    <message>
        <source>v7Mu</source>
        <translation>v7Mu</translation>
    </message>
    <message>
        <source>v7LcdMuH</source>
        <translation>v7LcdMuH</translation>
    </message>
    <message>
        <source>v7MuH</source>
        <translation>v7MuH</translation>
    </message>
    <message>
        <source>v7</source>
        <translation>v7</translation>
    </message>
    <message>
        <source>Create new v7 file</source>
        <translation>Utwórz nowy plik v7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ustaw wszystkim korektę wzorcowania</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Wyzeruj wszystkim korektę wzorcowania</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ustaw wszystkim pierwsze wzorcowanie</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Wyzeruj wszystkim pierwsze wzorcowanie</translation>
    </message>
    <message>
        <source>v7LcdMuE</source>
        <translation>v7LcdMuE</translation>
    </message>
    <message>
        <source>v7LcdMuEL</source>
        <translation>v7LcdMuEL</translation>
    </message>
    <message>
        <source>SolvanSu</source>
        <translation>SolvanSu</translation>
    </message>
    <message>
        <source>SolvanMu</source>
        <translation>SolvanMu</translation>
    </message>
    <message>
        <source>uKeg11</source>
        <translation>uKeg11</translation>
    </message>
    <message>
        <source>uKeg36</source>
        <translation>uKeg36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Pobierz wzorcowanie z chmury</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Otwórz plik wzorcowania</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Karta Produkcja</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksportuj partię do Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksportuj partię jako tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksportuj partię jako PDF</translation>
    </message>
    <message>
        <source>SolvanMuTH</source>
        <translation>SolvanMuTH</translation>
    </message>
    <message>
        <source>SolvanR</source>
        <translation>SolvanR</translation>
    </message>
    <message>
        <source>SolvanRTH</source>
        <translation>SolvanRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Kopia zapasowa użytkowników / administratora</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Przywróć użytkowników / administratora</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ustaw wszystkim przed korektą</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Wyzeruj wszystkim przed korektą</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ustaw wszystkim po korekcie</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Wyzeruj wszystkim po korekcie</translation>
    </message>
    <message>
        <source>SolvanRE</source>
        <translation>SolvanRE</translation>
    </message>
    <message>
        <source>v7MuV5</source>
        <translation>v7MuV5</translation>
    </message>
    <message>
        <source>v7MuHV5</source>
        <translation>v7MuHV5</translation>
    </message>
    <message>
        <source>v7LcdMuC RTD</source>
        <translation>v7LcdMuC RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>Hasło w trybie administratora nie ma ograniczeń.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>Termin wzorcowania z serwera nie jest datą: rejestratora nie skonfigurowano.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Pobierz daty wzorcowania: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobierz plik wzorcowania z serwera: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Dla tego numeru seryjnego nie można zażądać pliku wzorcowania: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Plik wzorcowania z serwera nie zawiera żadnego czujnika.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Plik wzorcowania z serwera nie dotyczy %1: odrzucony.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Nie można zachować pliku wzorcowania z serwera: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Plik wzorcowania z serwera został odrzucony: współczynnik nie jest liczbą (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Nie można odczytać pliku wzorcowania: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Otwórz pliki wzorcowania</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Nie można zapisać pliku wzorcowania: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nowe współczynniki wzorcowania zostaną przesłane do rejestratora podczas następnej konfiguracji.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Nie ustawiono współczynników wzorcowania z serwera: bieżący zapis nie pochodzi z rejestratora skrzynkowego.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Nie ustawiono współczynników wzorcowania z serwera: nie dotyczą czujnika %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Nie masz uprawnień do konfigurowania rejestratorów.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Niczego nie scalono: najpierw ustaw %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Nie ustawiono wzorcowania: współczynnik nie jest liczbą, którą rejestrator może przechować (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Ustaw wzorcowanie w rejestratorze: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Usuń wzorcowanie z rejestratora: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Uwaga: wybrano opcje startu, które mogą nastąpić po automatycznym czasie zatrzymania, kończącym rejestrację.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Nie można zapisać polecenia w rejestratorze: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Polecenie zatrzymania wysłano do rejestratora %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Polecenie uruchomienia wysłano do rejestratora %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>Rejestrator %1 nie został skonfigurowany: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Poziomy alarmowe %1 są w złej kolejności: %2 (%3) musi być powyżej %4 (%5). Nic nie zostało zapisane w rejestratorze.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>Zapis z %1 został zapisany przed skonfigurowaniem rejestratora: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Nie udało się zapisać zapisu z %1 w %2. Rejestrator nie został skonfigurowany, aby jego zapis nie został utracony.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Czas automatycznego startu już minął.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Czas automatycznego zatrzymania już minął.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfiguracja rejestratora: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>zapis nie ma sterownika</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>nie można zapisać szablonu PDF rejestratora</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>nie znaleziono pól szablonu PDF rejestratora</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>nie można zapisać polecenia zegara</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>nie można skopiować PDF rejestratora na wolumin</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>nie można zapisać nagłówka pliku danych</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>nie można zapisać polecenia wyłączenia</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>nie można zapisać polecenia w rejestratorze</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Wybrany szablon nie pasuje do bieżącego urządzenia: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Nie zapisano: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiuj wykres do schowka.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Najpierw zapisz zapis %1 na komputerze: jego komentarz jest przechowywany w pliku zapisu.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Nie można zapisać komentarza w %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Ten program zapisał %1 ponownie, odkąd otwarto z niego ten zapis. Otwórz plik ponownie, aby go zmienić.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Nie można zapisać adnotacji w %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Adnotacje %1 są przechowywane z zapisem, dopóki nie zostanie zapisany.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Adnotacje %1 nie były w żadnym pliku: zapis został zapisany razem z nimi w %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Adnotacje %1 nie były w żadnym pliku i nie można ich było zapisać: zostały odrzucone.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Adnotacje dodane do %1 nie są w żadnym pliku: zamknięcie zapisu je usuwa. Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Komentarz wpisany dla %1 został zapisany w %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Komentarza wpisanego dla %1 nie udało się zapisać w %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Komentarz wpisany dla %1 został odrzucony.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>Zapis nie znajduje się w żadnym pliku na komputerze.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Adnotacje dodane do %1 nie są w żadnym pliku: zamknięcie wszystkich zapisów je usuwa. Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Scalanie: nie można było scalić %1 z %2 zapisów.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Ścieżka rejestratora temperatury</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Ścieżka rejestratora wilgotności</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Ścieżka końcowego scalenia</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Ten plik nie jest poprawnym zrzutem pamięci rejestratora: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Nie można odczytać przekonwertowanego zrzutu pamięci %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Nie można otworzyć tego pliku jako zapisu: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Nie można odczytać tego szablonu: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Tylko administrator może ustawić hasło szablonu.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Nie można odczytać pliku zapisu: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Czas uruchomienia: format to %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Nie można utworzyć nazwy pliku dla %1: wychodziłaby poza folder główny.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Zapisz plik jako...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Pliki tekstowe (*.txt);;Pliki Excel (*.csv);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Nie można zapisywać plików tego typu: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 nie ma jeszcze pliku: pominięto.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Tylko użytkownik uprawniony do konfigurowania rejestratorów może wybrać szablon.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Nie można odczytać pliku szablonu: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gotowy: podłącz %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gotowy: podłącz rejestrator...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ta ścieżka folderu głównego nie istnieje: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Nie podano hasła: zapis %1 został zamknięty.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>Rejestrator został odłączony, gdy okno było otwarte: niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>W międzyczasie inny zapis stał się bieżącym: niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gotowy, odłącz rejestrator: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Zatrzymany, gotowy do ponownego startu</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>w opóźnieniu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (plik)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Brak pliku użytkowników %1.
Utworzyć go z wbudowanym administratorem?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Nie można zapisać pliku użytkowników %1. Program kończy działanie.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Użytkownik: %3 (nr %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Nie można zapisać ścieżki audytu w %1. Jej wpisy są przechowywane i zostaną zapisane, gdy tylko będzie to możliwe.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ścieżka docelowa kopii zapasowej</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Kopia zapasowa wykonana.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Sukces</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Kopia zapasowa nie powiodła się.
Błąd</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ścieżka przywracania</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Przywracanie zakończone.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Sukces
Uruchom ponownie aplikację...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Przywracanie nie powiodło się.
Błąd</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Uwaga!

Nieprawidłowe hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest zajęta: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Usunąć na stałe %1 wyłączonych użytkowników?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zmień limit czasu: %1 min</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ścieżka wzorcowania rejestratorów</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ścieżka PDF raportów wzorcowania</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Otwórz plik wzorcowania wzorca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; nie jest liczbą: wartość zostaje zachowana.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; nie jest liczbą punktów (1 lub więcej): wartość zostaje zachowana.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Nie można zapisać ustawień w %1; zapisane ustawienia pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Świadectwo wzorcowania nie zostało zapisane: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Plik wzorcowania nie został zapisany: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; nie jest pojedynczą liczbą: nic nie zapisano. Wpisz separator dziesiętny jako &quot;.&quot;, bez separatorów tysięcy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; nie jest pojedynczą liczbą: nic nie zapisano. Wpisz separator dziesiętny jako &quot;.&quot; lub &quot;%2&quot;, bez separatorów tysięcy.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Tylko administrator może otworzyć preferencje.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>Produkcja została wyłączona przy wylogowaniu.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Tylko administrator może utworzyć kopię zapasową folderu użytkowników lub go przywrócić.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Tylko użytkownik z prawem konfiguracji może uruchomić produkcję.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Tylko użytkownik z prawem konfiguracji może zaktualizować oprogramowanie sprzętowe.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Nieznana nazwa użytkownika lub błędne hasło.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Przywrócono: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>Ścieżka audytu zawiera więcej niż kopia zapasowa i została zachowana bez zmian: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Uruchom program ponownie...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>Krzywa i tło wykresu były czarne: kolory wykresu przywrócono do wartości domyślnych. Pozostałe ustawienia nie uległy zmianie.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Plik kalibracji z serwera nie został przyjęty: brak bieżącego zapisu.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Kalibracja nie została ustawiona: bieżący zapis nie należy do żadnego rejestratora.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Szablon świadectwa umieszcza teksty jeden na drugim: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>Zapisywanie w rejestratorze wciąż trwa: zapis zostanie zamknięty po jego zakończeniu.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>Zapisywanie w rejestratorze wciąż trwa: wszystkie zapisy zostaną zamknięte po jego zakończeniu.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>Zapisywanie w rejestratorze wciąż trwa: otwórz lub utwórz zapis ponownie po jego zakończeniu.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Nie można zapisać ścieżki audytu w %1 ani przechować jej wpisów na dysku: zostaną utracone, jeśli program zakończy się, zanim będzie można ją zapisać.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: rejestrator nie może zapisać znaków %3.
Nic nie zostało zapisane w rejestratorze.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Wpisy ścieżki audytu oczekujące na zapis: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Wpisy ścieżki audytu oczekujące na zapis: %1 (więcej nie można przechować na dysku)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Raport kalibracji: wybierz zapis rejestratora, którego certyfikat jest potrzebny.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Raport kalibracji zamyka wszystkie otwarte zapisy i otwiera zapisy z folderu %1.
Kontynuować?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Liczba punktów nie jest jeszcze ustawiona: wpisz 1 lub więcej albo naciśnij „%1”, aby użyć wartości domyślnych raportu.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Twoje imię i nazwisko „%1”: rejestrator nie może zapisać liter %2. Zachowa „%3” jako nazwę osoby, która go skonfigurowała.
Skonfigurować rejestrator z tą nazwą?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>Rejestrator %1 nie został skonfigurowany: nic do niego nie zapisano.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>Rejestrator przechowuje hasło o długości najwyżej 16 bajtów: to hasło zajmuje %1, ponieważ litery spoza zakresu A–Z zajmują po dwa lub więcej bajtów. Hasło nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Podłączony rejestrator: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Plik zapisu: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Odmowa: uprawnienia Twojego konta na to nie pozwalają.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Numer pracownika %1 jest przypisany do %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Przywracanie anulowane</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: najpierw otwórz lub wybierz zapis kalibracji.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Raport kalibracji jest wyłączony: zaznacz &quot;%1&quot;, aby znaleźć punkty nastawy i obliczyć.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Światło wewnętrzne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Nie można teraz otwierać plików.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Nazwa %1 czyta się jak nazwa użytkownika %2: zmiana nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Nazwa %1 zawiera znak, który nie jest widoczny (%2): zmiana nie zostaje zapisana.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Nie można tam przechowywać użytkowników, haseł ani ścieżki audytu.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 zawiera inny zapis. Zastąpienie go zastępuje jego próbki, komentarz i %2 adnotacji danymi z %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Jego komentarz: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Zastąpić?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 jest tylko do odczytu: nie zmieniono go.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Plik użytkowników zawiera konta naruszające zasady tej wersji (zapisała je starsza wersja). Działają jak dotąd. Popraw je na karcie Użytkownik / administrator: nadaj inną nazwę albo usuń konto; zmiana, która zachowuje lub nadaje nazwę naruszającą zasadę, nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Przechwyć wykres</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ustaw zakres wykresu jak w PDF temperatury</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ustaw zakres wykresu jak w PDF wilgotności</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Ustaw początek raportu</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Ustaw koniec raportu</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Świat. wewn.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>T otoczenia</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Program kończy pracę. Ścieżka zdalna to ustawienie filePathUA w %1 (modeRemoteFilePathUA=0 tam używa zamiast niej własnego folderu użytkowników tego konta).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Komentarza wpisanego dla %1 nie można zachować w żadnym pliku: zamknięcie go odrzuci. Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Adnotacje %1 nie są w żadnym pliku, dopóki zapis nie zostanie zapisany: do tego czasu przechowuje je kopia odzyskiwania.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Adnotacje %1 nie są w żadnym pliku, a uprawnienia Twojego konta nie pozwalają ich zapisać.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Adnotacje %1 nie były w żadnym pliku i nie udało się ich zapisać: przechowuje je kopia odzyskiwania, a następne uruchomienie zapisze je w pliku.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>To, co dodano do %1, nie jest w żadnym pliku, a jego kopii odzyskiwania nie udało się zapisać.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Gdy program zakończył działanie o %1, nie mógł nikomu pokazać, co zrobił: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Znaleziono kopię odzyskiwania tego, co dodano do %1 w sesji %2: uprawnienia tego konta nie pozwalają jej zapisać, więc została odrzucona.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Kopia odzyskiwania przechowuje to, co dodano do %1 w sesji %2, i nie udało się wskazać dla tego pliku: pozostaje w %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Kopia odzyskiwania przechowuje to, co dodano do %1 w sesji %2: nie udało się tego umieścić w %3 i pozostaje w %4 do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Kopia odzyskiwania przechowała komentarz i adnotacje dodane do %1 w sesji %2 (%3): teraz są w %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Kopia odzyskiwania przechowała komentarz wpisany dla %1 w sesji %2 (%3): teraz jest w %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Kopia odzyskiwania przechowała adnotacje dodane do %1 w sesji %2 (%3): teraz są w %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>To, co wcześniej dodano do %1, jest przechowywane w kopii odzyskiwania: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>To, co wcześniej dodano do %1, jest znów wyświetlane: zawiera to %2.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>To, co wcześniej dodano do %1, jest w %2: otwórz go, aby to zobaczyć.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Wykres kilku zapisów nie przechowuje adnotacji: nic nie dodano. Wyświetl jeden zapis osobno, aby dodać do niego adnotację.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>Zapis %1 nie może przechowywać adnotacji (mogą to tylko zapisy wieloczujnikowych rejestratorów LCD): nic nie dodano.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Odmowa: uprawnienia Twojego konta nie pozwalają na zapisywanie, a adnotacja jest przechowywana tylko w pliku zapisu: nic nie dodano.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>Zapis %1 został pobrany i dodany do listy: zostanie wyświetlony, gdy skończysz to, co wpisujesz.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: zmiana nie zostaje zapisana.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>folder kopii zapasowej</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Plik użytkowników %1 nie zostaje przyjęty. Pozostaje bez zmian, a program kończy działanie.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Aby uruchomić ponownie, umieść ręcznie na jego miejscu plik użytkowników z kopii zapasowej: odsuń ten plik (zachowaj go dla osoby, która go zbada) i skopiuj plik &quot;ua.bin&quot; z folderu kopii zapasowej folderu użytkowników do %1, na przykład:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Bez kopii zapasowej odsuń tylko plik: następne uruchomienie utworzy plik użytkowników z samym wbudowanym administratorem (puste hasło) i zapisze to w dzienniku audytu.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 jest dowiązaniem, a nie plikiem folderu: nie został odczytany.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 znajduje się w folderze, w którym program przechowuje użytkowników, ścieżkę audytu lub ustawienia. Nic tam nie zapisano; wybierz inne miejsce.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 to plik, który program ponownie odczytuje (plik kalibracji lub dziennik produkcji). Nic tam nie zapisano; wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura śr.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Maks.T.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Min.T.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Śr.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Maks.W.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.W.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Śr.W.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>Maks.Ś.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>Min.Ś.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>Śr.Ś.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer trasy:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe trasy:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas trasy:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w limitach:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas uruchomienia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Ta ścieżka domowa jest plikiem, a nie folderem: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Jego folder jest plikiem.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Na dysku nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Plik byłby większy, niż pozwala system.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Brak prawa do zapisu w tym miejscu: folder lub dysk jest zabezpieczony przed zapisem.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Folder o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Komunikat systemu: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Ta ścieżka folderu głównego nie istnieje: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Nie można utworzyć pliku tymczasowego %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>brak prywatnego folderu tymczasowego</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku tymczasowego %1: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Nie odczytano tekstu: własnej kopii w pamięci, którą program czyta przez /proc/self/fd, nie udało się utworzyć ani osiągnąć (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>odpowiedź serwera jest nieprawidłowa (skompresowana, choć o to nie proszono)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>odpowiedź serwera przekracza %1 bajtów</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>brak pełnej odpowiedzi serwera w ciągu %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>nie ustawiono serwera dostawcy</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>brak odpowiedzi serwera (przekroczony czas)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>serwer odpowiedział HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>odpowiedź serwera jest nieprawidłowa (wiersz nagłówka lub fragmentu jest za długi albo podział jest uszkodzony)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>nie można rozpocząć żądania</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 nie jest zwykłym plikiem programu (dowiązanie, plik specjalny, plik o drugiej nazwie lub plik innego konta): nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 jest większy, niż może być plik tego rodzaju: nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>Folder %1 jest dowiązaniem do innego folderu: %2 nie został tam ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>Folder %1 nie jest folderem użytkownika, z którym program został uruchomiony (jego udział lub dysk może być niedostępny albo na jego miejsce wstawiono inny folder): %2 nie został tam ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>W folderze użytkownika %2 brakuje pliku użytkowników %1: %3 nie został tam ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 jest właśnie zapisywany przez inne okno, program lub konto: nie został teraz zapisany. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 nie jest plikiem blokady programu (znajduje się tam łącze, plik specjalny, folder lub plik innego konta): %2 nie może zostać zapisany, dopóki nie zostanie on usunięty. Usuń go lub poproś o to właściciela tego folderu.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 nie jest blokadą programu i żadne okno jej nie trzyma: nie można zapisać %2, dopóki nie zostanie usunięta. Usuń ją lub poproś właściciela folderu.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Droga do %1 prowadzi przez %2, dowiązanie innego konta w folderze, który nie należy ani do Ciebie, ani do tego konta: dowiązanie nie zostało użyte, a plik nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Droga do %1 prowadzi przez %2, dowiązanie innego konta w folderze, do którego mogą zapisywać inni: dowiązanie nie zostało użyte, a plik nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Droga do %1 prowadzi przez %2, dowiązanie innego konta, do którego prowadzi %3, a to mógł tam umieścić ktoś inny niż Ty lub root: dowiązanie nie zostało użyte, a plik nie został ani odczytany, ani zapisany.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>Nie odczytano %1: własnej kopii jego tekstu w pamięci, którą program czyta przez /proc/self/fd, nie udało się utworzyć ani osiągnąć (%2). Sam plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 to blokada pozostawiona przez %2: program, który ją trzymał, już nie działa, a nie możesz usunąć jej z tego folderu. Nie można zapisać %3, dopóki nie zostanie usunięta: poproś właściciela lub administratora o jej usunięcie.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 ma drugą nazwę (twarde dowiązanie utworzone do niego przez inne konto lub program), przez którą można go niepostrzeżenie zmienić: nie został ani odczytany, ani zapisany. Skopiuj go do nowego pliku i umieść kopię na jego miejscu, co kończy drugą nazwę.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Droga do %1 prowadzi przez %2, dowiązanie o drugiej nazwie w folderze, do którego mogą zapisywać inni, które mógł mu nadać każdy, kto może tam zapisywać: dowiązanie nie zostało użyte, a plik nie został ani odczytany, ani zapisany.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>Nie można umieścić %1 na miejscu (%2): nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>folder został przeniesiony lub zastąpiony podczas przywracania</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>Nie można było umieścić %1 na miejscu (%2), a nie wszystkie już zastąpione pliki udało się przywrócić: następne uruchomienie programu je przywróci.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>dowiązanie, folder lub plik specjalny ma jego nazwę</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>folder został przeniesiony lub zastąpiony podczas zapisywania plików</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Wolumin rejestratora %1 zawiera nieoczekiwany plik: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Wolumin rejestratora %1 zawiera plik większy niż pamięć rejestratora: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 nie jest zwykłym plikiem: tę nazwę ma łącze, potok lub urządzenie. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 jest dowiązaniem innego konta w folderze, do którego mogą zapisywać inni: nie zostało użyte. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 jest dowiązaniem innego konta, do którego prowadzi %2, a to mógł tam umieścić ktoś inny niż Ty lub root: nie zostało użyte. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 nie jest już plikiem, który został otwarty: od tego czasu został zastąpiony lub przeniesiony. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 został utworzony przez inny program podczas zapisywania tego pliku: pozostaje bez zmian. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 jest dowiązaniem innego konta w folderze, który nie należy ani do Ciebie, ani do tego konta: nie zostało użyte. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 jest dowiązaniem o drugiej nazwie w folderze, do którego mogą zapisywać inni: każdy, kto może tam zapisywać, mógł mu nadać tę nazwę, więc nie zostało użyte. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 ma drugą nazwę (twarde dowiązanie do niego w innym miejscu), przez którą można go niepostrzeżenie zmienić: nic nie zapisano. Skopiuj go do nowego pliku na jego miejscu, co kończy drugą nazwę, lub zapisz pod inną nazwą.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 należy do innego konta (%2): nic nie zapisano. Zapisz pod inną nazwą lub poproś %2 o jego usunięcie.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 zostaje zachowany: zawiera to, czego brakuje temu zapisowi.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Komentarz i adnotacje z %1 zostają przeniesione.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Komentarz z %1 zostaje przeniesiony.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Adnotacje z %1 zostają przeniesione.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Nie zapisano ponownie: %1 zawiera już ten zapis.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Nic nie zapisano w %1: to, co miałoby go zastąpić, nie zawiera wszystkich pomiarów, które on zawiera.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 to folder innego konta lub folder, którego nie udało się zamknąć dla innych: program nie przechowuje tam niczego swojego. Wybierz inny folder albo poproś jego właściciela, aby ci go przekazał.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 to dowiązanie albo droga do niego prowadzi przez dowiązanie, za którym program nie podąża: program nie przechowuje tam niczego swojego. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>Nie udało się uczynić %1 twoim własnym folderem (%2): program nie przechowuje tam niczego swojego.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Zmiany zapisów przerwane przez zakończenie programu przed zapisaniem ich wpisów: %1. Ścieżka audytu podaje teraz, jak zakończyła się każda z nich.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Uszkodzone wpisy dziennika zapisów odłożono w %1: ścieżka audytu je wymienia.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>Nie zmieniono %1: jego wpisu w ścieżce audytu nie udało się najpierw zachować na dysku.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>należy do innego konta (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Zapisano: %1 (nie można było zastąpić %2: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>identyfikator użytkownika %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 zmienił się podczas zapisywania (inne okno, program lub konto zastąpiło lub przeniosło go albo jego folder): nic nie zapisano. Spróbuj ponownie.</translation>
    </message>
</context>
</TS>
