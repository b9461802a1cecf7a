<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>%1 ist ein Link, eine Datei oder der Ordner eines anderen Kontos: Audit-Trail-Einträge, die nicht geschrieben werden können, werden dort nicht aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[beschädigte Bytes: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[die ersten %1 Bytes dieses Tages werden nicht angezeigt: der Tag ist zu groß, um ganz angezeigt zu werden]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>ab Byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>eine Zeile, die kein Eintragskopf ist</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>eine Nachricht mit Zeichen, die kein Eintrag enthält</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>eine Nachricht, die sich wie ein Eintragskopf liest</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>ein Eintrag, der nicht mit einer Leerzeile endet</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>eine Zeile, länger als die jedes Eintrags</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>ein Eintrag, der nicht vollständig ist</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmname</translation>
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
&lt;li&gt;Einstellungen: Konfigurationsprofile werden in eine JSON-Datei exportiert und daraus importiert.&lt;/li&gt;
&lt;li&gt;Einstellungen: manuelle X- und Y-Bereiche der Grafik im Logger-PDF.&lt;/li&gt;
&lt;li&gt;Grafik-Designs Weiß, Grau und Dunkel.&lt;/li&gt;
&lt;li&gt;Zeitzone des Loggers aus dem gewählten Ort, mit Sommerzeit.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Entwickelt vom Software-Team von %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>die Anzahl der Punkte erlaubt keine Anpassung.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>Punkte teilen einen Referenzwert und bestimmen daher nicht jeden Koeffizienten.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>der Löser ist gescheitert (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>ein Koeffizient ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>Punkte teilen einen Referenzwert und bestimmen daher die Steigung nicht.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Temperaturanpassung nicht ausgeführt: Die Kalibrierdatei enthält weniger als ihre %1 Punkte; ihre Koeffizienten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Temperaturanpassung nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>eine Justierung ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Feuchteanpassung nicht ausgeführt: Die Kalibrierdatei enthält weniger als ihre %1 Punkte; ihre Koeffizienten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Feuchteanpassung nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Loggerfehler (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Loggerfehler (%%r.F.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Fehlertrend (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Fehlertrend (%%r.F.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fehler nach Justierung (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fehler nach Justierung (%%r.F.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend nach Justierung (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend nach Justierung (%%r.F.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Feuchte (%%r.F.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fehler (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fehler (%%r.F.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: Die Referenzdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>weniger als vier Felder</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>unmögliches Datum oder unmögliche Uhrzeit</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>Wert ist keine Zahl</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n Zeile übersprungen, erste: Zeile %2 (%3)</numerusform>
            <numerusform>%1: %n Zeilen übersprungen, erste: Zeile %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Int. </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ext. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> Abw.:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Fehl.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Automatischer CalCert-Ablauf wird vorbereitet...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Logger auswählen:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>„Wie vorgefunden“ setzen:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>„Wie zurückgelassen“ setzen:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Justierung setzen:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Ergebnisse prüfen:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>CalCert-Bericht erstellen:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: Die Textgröße %2 liegt nicht zwischen 1 und 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>Das Zertifikatsbild %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>Das Zertifikatsbild %1 ist keine JPEG-Datei.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Zeile %1 der Zertifikatsvorlage &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>Die letzte platzierte Zeile der Zertifikatsvorlage</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Die Zertifikatsvorlage %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Das Zertifikatsdokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Das Zertifikatsdokument konnte nicht geschrieben werden (libharu-Fehler 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Das Zertifikat konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Beim Zertifikatsdokument trat der libharu-Fehler 0x%1 auf.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Wie zurückgelassen</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referenz T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Anzeige T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Anzeige Umg.-T</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referenz rF</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Anzeige rF</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Akzeptanzkriterium</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Die Sollwertdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Die Kalibriertabellendatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Die Kalibriertabellendatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>Zeile %1 der Zertifikatsvorlage &quot;%2&quot; überdeckt Zeile %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>Zeile %1 der Zertifikatsvorlage &quot;%2&quot; überdeckt eine Tabelle des Zertifikats.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>Das Zertifikatsbild %1 kann nicht bei %2, %3 mit dem Maßstab %4 platziert werden.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>der Server sandte eine leere Datei</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>Die gespeicherten Einstellungen sind beschädigt und wurden unverändert gelassen.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Die Profile wurden an anderer Stelle geändert; sie werden neu gelesen.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Die Vorlagenschaltflächen wurden an anderer Stelle geändert; sie werden neu gelesen.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Der freigegebene Ordner %1 ist nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Es wurde keine Firmwaredatei ausgewählt.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertyp:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuelle Firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Neue Firmwaredatei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Neue Firmwareversion:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-Aktualisierung... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Kein Logger zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>Der Logger hat keine Seriennummer: Er könnte nach seinem Aktualisierungsmodus nicht wiedergefunden werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Die Firmwaredatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 ist Firmware eines anderen Loggermodells.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Die Firmwaredatei %1 konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 enthält Firmware für Hardwareversion %2; dieser Logger hat Hardwareversion %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-Aktualisierung vorbereiten</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Die Sicherungsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger neu starten</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Der Logger konnte nicht in den Aktualisierungsmodus geschaltet werden; die Sicherung liegt in %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware wird hochgeladen...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Der Uhrzeitbefehl konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Hochladen der Firmware fehlgeschlagen: %1 Die Sicherung liegt in %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger wird neu konfiguriert...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>Der Logger meldete sich als anderes Modell zurück; seine Konfiguration wurde nicht zurückgeschrieben. Die Sicherung liegt in %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Die Sicherungsdatei %1 konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>Der Logger wurde entfernt, bevor seine Konfiguration zurückgeschrieben war; die Sicherung liegt in %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>die Felder der Logger-PDF-Vorlage wurden nicht gefunden</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>der Uhrzeitbefehl konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>der Kopf der Datendatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>das Logger-PDF konnte nicht auf das Laufwerk kopiert werden</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>der Befehl konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>die Aufzeichnung hat keinen Treiber</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Die Konfiguration konnte nicht zurückgeschrieben werden: %1. Die Sicherung liegt in %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualisierung abgeschlossen...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Nur ein Benutzer mit Konfigurationsrecht kann die Firmware aktualisieren.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Das Firmware-Abbild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Die Firmwaredatei %1 endet nicht auf &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Die Firmwaredatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Die Firmwaredatei %1 endet nicht mit dem Endesatz.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>Zeile %1 der Firmwaredatei %2 ist kein HEX-Satz.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>Zeile %1 der Firmwaredatei %2 hat eine falsche Prüfsumme.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 ist kein Firmware-Abbild für diesen Logger: %2 Bytes statt %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>Das Firmware-Abbild %1 ist beschädigt: Prüfsumme %2 statt %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 ist weder eine &quot;.hex&quot;- noch eine &quot;.vkx&quot;-Firmwaredatei.</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Das Firmware-Abbild %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>Die Startseite von %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Die Seite %1 konnte nicht geladen werden. Prüfen Sie die Internetverbindung dieses Computers und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Achten Sie darauf, die richtige lokale Zeitzone zu wählen.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Die Zeitzone ändern Sie unter „Einstellungen“</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Nur ein Administrator kann die Zeitzone unter „Einstellungen“ ändern.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Messwerte</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stopp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-Optionen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Feuchte abwechselnd</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Feuchte groß / Temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30 s anzeigen</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-Bereiche</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / Min setzen</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und konnte nicht gelesen werden. Sie wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und konnte nicht gelesen werden. Sie wurde als %2 aufbewahrt und wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger neu laden: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Abgelehnter Firmware-Dateiname: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>Die Firmwareliste auf dem Server nennt keine gültige Datei.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Die Kalibrierkoeffizienten konnten nicht vom Server geholt werden: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Aktualisierung des Kalibrierzertifikats fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibrierdatei auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Die Kalibrierdatei konnte nicht vom Server geholt werden: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Die Firmwareliste konnte nicht vom Server geholt werden: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Aktualisierungsinformationen auf dem Server nicht gefunden:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Die Kalibrierkoeffizienten vom Server passen nicht zu diesem Logger.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Neue Kalibrierkoeffizienten wurden heruntergeladen und werden bei der nächsten Konfiguration in den uKeg übertragen.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Das neue Kalibrierdatum ist: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Die Kalibrierung ist fällig am: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Beschreibung des Kalibrierzertifikats aktualisiert:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Daten des Kalibrierzertifikats aktualisiert:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Die Firmwaredatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Die Firmwaredatei konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Diese neue Version ist verfügbar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Möchten Sie diese Aktualisierung?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Dieses Programm ist aktuell: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Dateien wurden erfolgreich gespeichert:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Die Datendatei %1 ist beschädigt: Ihr Dateikopf gehört nicht zu diesem Loggermodell. Der Logger wurde nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Die Datendatei %1 kann nicht gelesen werden. Der Logger wurde nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>Der Logger wurde entfernt, bevor seine Datendatei %1 gelesen war. Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Die Kalibrierdatei von %1 wurde nicht übernommen: Inzwischen ist eine andere Aufzeichnung aktuell.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>Der Export enthält nur die Aufzeichnungen des Modells von %1. Ausgelassen: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Die Datendatei %1 ist kürzer als ihr Dateikopf, vielleicht wird sie noch geschrieben: Sie wird erneut gelesen. Noch wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Der Mehrlogger-Bericht enthält nur die Aufzeichnungen der Mehrsensor-LCD-Logger. Ausgelassen: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Der Bericht enthält nur die Aufzeichnung von %1. Ausgelassen: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Eine Änderung einer Aufzeichnung wurde durch das Programmende unterbrochen: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>Die automatische Speicherung konnte diese Dateien von %1 nicht schreiben:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Passwort höchstens 16 Zeichen</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Dieser Logger / diese Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Nächster Versuch möglich in %1 s.</translation>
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
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Qualitätsbericht             Datei erstellt am:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quelvo Virus-Wärmebehandlungsprotokoll  Datei erstellt:</translation>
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
        <translation>Die alte Datei %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Kein Einkanal-LCD-Logger, für den eine Vorlage geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>Der Bereich %1 bis %2 des Loggers ist beschädigt: keine Vorlage geschrieben.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>Die PDF-Bibliothek kann kein Dokument beginnen.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Nicht eingestellt</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Mehrweg-Smart-Logger</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Restfahrten:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. Fahrtdauer:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfiguriert von:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfiguriert am:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Kenndaten &amp; Konfiguration</translation>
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
        <translation>Am Stück</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Außerhalb</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistik</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Übersicht / Statistik      Datei erstellt am:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mitteltemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit in Grenzen:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt um:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Dieser uKeg (Genauigkeit +/-0,5°C bei -40°C bis -10°C, +/-0,3°C bei -10°C bis 80°C (+/-0,9°F bei -40°F bis 14°F, +/-0,6°F bei 14°F bis 176°F), Auflösung 0,01°C (°F)) wurde in der Kalibrierkammer von Brelvana Recorders auf Temperatur kalibriert.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Dieser v7Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Quelvo kalibriert.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar. Gerät:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Die Logger-PDF-Vorlage %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Feuchte %r.F.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Zyklusbeginn:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Zyklusende:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Zyklusdauer:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Logger:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Höchster:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Tiefster:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme &amp; kalte Stellen</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hohe &amp; niedrige Stellen</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dieser Bericht wurde aus folgendem Rohdatensatz erstellt:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Datei erstellt von:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Lcd hat eine Genauigkeit von ±0,2°C von -40°C bis +80°C und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Dieser v7Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Dieser v7Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Dieser v7Lcd hat eine Genauigkeit von ±2,0%r.F. von 0%r.F. bis 90%r.F.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Einweg Int.Temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Mehrweg Temp/Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Mehrweg Ext.Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Mehrweg Int.Temp.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Mehrweg Hochtemp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Mehrweg Int.Temp/Feuchte</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Dieser v7Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Klimakammer von Quelvo geprüft.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Lcd hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Zeit/Datum (tt/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#Messwerte</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>SZ</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Höchstfeuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Tiefstfeuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Mittlere Feuchte:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Dieser v7Lcd mit einer Genauigkeit von +/-0,2°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Quelvo kalibriert.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Genauigkeitserklärung: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Mu mit einer typ. Temperaturgenauigkeit von +/-0,2°C von -40°C bis +80°C (-40°F bis +176°F), Ansprechzeit (T63%) 2 s und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Mu hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser v7Lcd mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %r.F. von 0 bis 100%r.F., Ansprechzeit (T63%) 4 s und einer Auflösung von 0,01 %r.F.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Dieser v7Mu mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Quelvo kalibriert.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7HT mit einer Genauigkeit von +/-0,2°C von -40°C bis +125°C (-40°F bis +257°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser v7MuH mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %r.F. von 0 bis 100%r.F., Ansprechzeit (T63%) 4 s und einer Auflösung von 0,01 %r.F.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser v7Mu mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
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
        <translation>Keine Messwerte: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%r.F.)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internes Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Feuchte (%r.F.)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Umgebungstemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Warten auf Barcode-Seriennr.</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>v7LcdSu wird gestoppt...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>v7LcdMu wird gestoppt...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>v7Mu wird gestoppt...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lesen</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Version prüfen: FEHLER</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibrierjustierung vom Server holen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>FEHLER: Die Kalibrierdatei konnte nicht vom Server geholt werden: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEHLER: Kalibrierdatei nicht gefunden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibrierdaten holen</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>Temperaturfehler = %1°C
Dieser Logger ist nicht konfiguriert!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperaturfehler = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>Feuchtefehler = %1%
Dieser Logger ist nicht konfiguriert!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Feuchtefehler = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum und Uhrzeit des Loggers = %1
weichen ab: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fehler Loggertyp. Vorlage=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Vorlage laden: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppelprüfung...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>FEHLER: Kalibrierdatei nicht übernommen...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>Der Produktionsgrenzwert &quot;%1&quot; ist keine Zahl: Bitte die Grenzwerte im Reiter Produktion neu eingeben.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>FEHLER: Die Seriennummer %1 konnte nicht gespeichert werden und wurde daher nicht verwendet: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Stammordner</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Unterordner anlegen nach:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmtt)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Dateiname nach Trennzeichen &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time – Ontario &amp;amp; Quebec – die meisten Orte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuelle Zeit am gewählten Ort:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-Trennzeichen:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-Dezimalzeichen:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-Aktivierungsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Verzögerung Starttaste (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-Aktualisierung aus</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bei Logger-Erkennung</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Reiter wählen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum und Uhrzeit an den Dateinamen anhängen.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Auto. neu laden</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farbe / Breite / Designs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Sehr hoher Alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Hoher Alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Tiefer Alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Sehr tiefer Alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Seriennummer (Multi-Link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil Linien</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil gefüllt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datenoptionen:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Kenndaten hinzufügen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarme hinzufügen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik hinzufügen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Daten hinzufügen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Ohne Farben</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-Link-Abgleich nach Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-Link-Abgleich ab erstem Messwert</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-Farbe / -Breite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF-X- &amp;&amp; Y-Bereiche</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereich aus Grafik übernehmen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X Anfang</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X Ende</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y Max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y Min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%r.F.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%r.F.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-Optionen.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Daten in das von diesem Programm erzeugte PDF aufnehmen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF nach dem Erstellen öffnen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rohdatenmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justiert / Ext. T=roh</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD immer ein</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Kalibrierung wie vorgefunden (Kalibrierdatei im dAV-Pfad speichern)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pfad der Benutzer-/Admin-Einstellungen</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokaler Rechner</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-Serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-Benutzername</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-Passwort</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profile bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Vorlagendatei:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuelle Zeit am gewählten Ort: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammordner</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibrierpfad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Benutzer-/Admin-Pfad</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Die Profile konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profile öffnen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>Standard</translation>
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
        <translation>Interne T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Externe T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Umgebungs-T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne r.F.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Interne Lux</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Extrem-Hoch-Alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Extrem hoch: Verzögerung am Stück vor Alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Extrem hoch: Verzögerung gesamt vor Alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Extrem hoch außerhalb der Grenzwerte:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Hoch-Alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoch: Verzögerung am Stück vor Alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoch: Verzögerung gesamt vor Alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoch außerhalb der Grenzwerte:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Tief-Alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Tief: Verzögerung am Stück vor Alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Tief: Verzögerung gesamt vor Alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Tief außerhalb der Grenzwerte:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Extrem-Tief-Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Extrem tief: Verzögerung am Stück vor Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Extrem tief: Verzögerung gesamt vor Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Extrem tief außerhalb der Grenzwerte:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter nicht gesetzt</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Restfahrten:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Mehrfach:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Feuchte-Einheit:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-Einheit:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%r.F.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchte-Bereich:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Justierte Kalibrierung:</translation>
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
        <source>Specification &amp; Configuration</source>
        <translation>Kenndaten &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#Messwerte erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mitteltemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Zeit innerhalb der Grenzwerte:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt um:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Heruntergeladen am:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Betriebszähler:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Vorlage #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Vorlage #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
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
        <translation>Die Benutzerdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Benutzer: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Sie wurden abgemeldet: Ihr Konto wurde entfernt.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Sie wurden abgemeldet: Ihr Konto wurde deaktiviert.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Sie wurden abgemeldet: Ihr Konto ist abgelaufen.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 enthält Dateien, die keine Sicherung schreibt: %2. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 enthält keine Prüfdatei &quot;check.txt&quot;: Es ist keine Sicherung. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Die Dateien von %1 umfassen mehr, als ein Benutzerordner haben kann: Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Die Dateien von %1 stimmen nicht mit seiner Prüfdatei &quot;check.txt&quot; überein: Die Sicherung ist beschädigt oder wurde verändert. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 wird von einem anderen Fenster benutzt und wurde nicht ersetzt: Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Fehlgeschlagene Anmeldungen können nicht in %1 gezählt werden: Sie werden in %2 auf diesem Computer gezählt.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Fehlversuche werden gerade von einem anderen Fenster, Programm oder Konto gezählt (%1): Dieser Versuch wurde nicht geprüft. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Dieser Versuch wurde nicht geprüft: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>Der Benutzerordner %1 wurde während der Wiederherstellung verschoben oder ersetzt: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Der Benutzerordner %1 kann nicht geöffnet werden (%2): Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>%1 kann nicht gelesen werden (%2): Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 wurde während der Wiederherstellung geändert: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>keine Rechte</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>Konto hinzugefügt: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>Konto entfernt: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>Rechte %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>Passwort ersetzt</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>vorheriges Passwort ersetzt</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>Konto geändert: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>kein Konto geändert</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 weitere bis &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 enthält keinen aktiven Administrator, der sich anmelden könnte: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Tag aus dem Sicherungsordner %1 wiederhergestellt: Die Einträge nach diesem sind seine dortige Kopie</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Einträge aus dem Sicherungsordner %1 wiederhergestellt: Die Einträge nach diesem stammen aus seiner dortigen Kopie</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 aus seiner Kopie ergänzt (%2 Bytes, SHA-256 %3) um %4 Einträge, nach einem Eintrag, der sagt, dass sie wiederhergestellt wurden: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Wiederherstellung aus %1 beginnt (Teil %2 von %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Wiederherstellung aus %1 (Teil %2 von %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Wiederherstellung aus %1: Das Programm endete, nachdem ihre Dateien eingesetzt waren und bevor dies geschrieben wurde: Sie blieben an ihrem Platz, wie ihr Eintrag der Absicht sie nennt</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>die ersetzte Benutzerdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 erstellt: %2 Bytes, %3 Konten, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 ersetzt: %2 Bytes, %3 Konten, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 unverändert behalten: enthält mehr als seine Kopie (%2 Bytes mehr)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 unverändert behalten: weicht ab Byte %2 von seiner Kopie ab (es enthält %3 Bytes, die Kopie %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 würde %2 ergänzen, das nicht mit einem ganzen Eintrag endet: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 enthält, was kein Eintrag des Programms enthält, %2: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 aus seiner Kopie erstellt (%2 Bytes, %3 Einträge, SHA-256 %4), nach einem ersten Eintrag, der die Wiederherstellung angibt: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 durch seine Kopie mit denselben Bytes ersetzt (%2 Bytes, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Wiederherstellung aus %1 beginnt: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Die Wiederherstellung aus %1 würde mehr ändern, als ein Eintrag des Prüfprotokolls nennen kann: Stellen Sie sie in Teilen wieder her. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>Der Eintrag der Wiederherstellung im Prüfprotokoll konnte nicht auf dem Datenträger gehalten werden: Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Wiederherstellung aus %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Wiederherstellung durch das Ende des Programms abgebrochen: Was sie eingesetzt hatte, wurde zurückgestellt (ein Tag, der seitdem Einträge erhielt, behält sie)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Wiederherstellung aus %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Wiederherstellung aus %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 Audit-Trail-Einträge konnten zwischen %2 und %3 nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>sie endet vor ihrem letzten Datensatz</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>nach ihrem letzten Datensatz folgen %1 Bytes</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>der Benutzername %1 gehört zwei Konten</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>der Name %1 des Benutzers %2 enthält ein Zeichen, das nicht sichtbar ist (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>der Name %1 des Benutzers %2 liest sich wie der Name %3 des Benutzers %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>der Name %1 des Benutzers %2 wurde zuvor dem Benutzer %3 gegeben</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>kein aktiver Benutzer hat das Administratorrecht</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Sie wird abgelehnt: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 wird als Benutzerdatei abgelehnt, %2: Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 trägt den Namen eines Wiederherstellungsordners des Programms, aber nichts darin zeigt, dass das Programm ihn angelegt hat: Er wurde mit allem, was er enthält, so gelassen, wie er ist</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(Teil %1 von %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>Datensatz %1 (ohne Benutzernamen)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>der Kontoablauf von %1 hat das Zeitangabe-Byte 0x%2, das dieses Programm nicht schreibt</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>der Kontoablauf von %1 enthält kein Datum und keine Uhrzeit, wie dieses Programm sie schreibt (Bytes %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>ein Passwort</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>eine Personalnummer</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>Rechte</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>ein aktives Konto</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 trägt den Namen eines noch nicht benannten Datensatzes, den dieses Programm nie schreibt</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>Datensatz %1 der Datei hat keinen Benutzernamen, enthält aber %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>sie enthält Datensätze von Konten, nicht nur aufgegebene Namen</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Die Namenshistorie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>sie wird abgewiesen</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 wird als Namenshistorie abgewiesen, %2: Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 enthält eine Namenshistorie ohne ihre Benutzerdatei: Es ist keine Sicherung. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 behält %2 aufgegebene Namen des Benutzerordners neben denen seiner Kopie</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 mit der Benutzerdatei geschrieben: %2 aufgegebene Namen</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 enthält Konten, die gegen die Regeln dieser Version verstoßen; dem Administrator bei jeder Anmeldung mitgeteilt: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Ein Administrator kann das auf der Registerkarte Benutzer / Admin ändern.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Mit der Benutzerdatei kann sich jetzt kein Administrator anmelden: Beenden Sie das Programm; sein nächster Start sagt, wie die Benutzerdatei einer Sicherung an ihre Stelle kommt.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Das Konto %1 ist um %2 abgelaufen.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Das Konto %1 ist inaktiv.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>Kontoablauf %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>Personalnummer %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>Vorname %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>seine Namen bleiben aufgegeben: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>Nachname %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>es bliebe kein aktiver Administrator</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>kein Administrator kann sich damit anmelden (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>nach %1 könnte sich kein Administrator mehr anmelden, während der Benutzer %2 es bis %3 kann</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>Passworterneuerung %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>der Administrator %1 ist um %2 abgelaufen</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>der Administrator %1 hat keinen Kontoablauf</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>der Administrator %1 hat kein Passwort, das die Anmeldung prüfen kann</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>der Administrator %1 ist inaktiv</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>die Benutzerdatei hätte %1 Einträge, mehr als die %2, die sie fassen kann</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>entsperrt durch %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Es gibt keine Benutzerdatei %1, und sie kann dort nicht angelegt werden: Niemand kann sich anmelden, bis das möglich ist.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Neues Passwort für die Benutzerverwaltung.
Geben Sie das alte Passwort und zweimal das neue ein.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben, davon mindestens 1 Ziffer und 1 Großbuchstabe.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Das neue Passwort braucht mindestens 6 Zeichen, eine Ziffer und einen Großbuchstaben.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>Das alte Passwort ist falsch.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Neues Passwort für die Benutzerverwaltung.
Es gibt noch kein altes Passwort: Geben Sie das neue zweimal ein.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Anmeldung Benutzerverwaltung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Nächster Versuch möglich in %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Ihr Versuch wird dann geprüft.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Neue kPod-Datei...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Keine Logger-Datendatei zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>Der angeschlossene Logger ist kein Box-Logger.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>Der Logger hat keine Befehlsdatei %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Der Firmware-Aktualisierungsbefehl kann nicht an den Logger gesendet werden.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Das Schreiben der Firmware auf den Logger ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Die Firmware-Installationsbefehle können nicht an den Logger gesendet werden.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Keine Fahrt mehr verfügbar.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 enthält kein Firmware-Abbild für Hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Keine Logger-Datendatei zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>Der angeschlossene Logger ist kein Einkanal-LCD-Logger.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Die Firmware für Hardwareversion %1 passt nicht zu diesem Logger (Hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Neben der Logger-Datendatei %1 liegt keine Firmwaredatei.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Der Firmware-Aktualisierungsbefehl kann nicht an den Logger gesendet werden.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;T&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhalt des Loggers für die Feuchte:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhalt des Loggers für die Temperatur:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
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
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Restfahrten:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mitteltemperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit in Grenzen:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt um:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Höchstfeuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Tiefstfeuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Mittlere Feuchte:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Keine Fahrt mehr verfügbar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 enthält kein Firmware-Abbild für Hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Keine Logger-Datendatei zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>Der angeschlossene Logger ist kein Mehrkanal-LCD-Logger.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Die Firmware für Hardwareversion %1 passt nicht zu diesem Logger (Hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Neben der Logger-Datendatei %1 liegt keine Firmwaredatei.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Der Firmware-Aktualisierungsbefehl kann nicht an den Logger gesendet werden.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;T&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhalt des Loggers für die Feuchte:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhalt des Loggers für die Temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Inhalt des Loggers für die Umgebung:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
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
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Restfahrten:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mitteltemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit in Grenzen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt um:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Höchstfeuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Tiefstfeuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Mittlere Feuchte:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Umgeb.-Temp.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Keine Fahrt mehr verfügbar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 enthält kein Firmware-Abbild für Hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Keine Logger-Datendatei zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>Der angeschlossene Logger ist kein Mehrweg-Logger.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Die Firmware für Hardwareversion %1 passt nicht zu diesem Logger (Hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Neben der Logger-Datendatei %1 liegt keine Firmwaredatei.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>Der Logger hat keine Firmwaredatei %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Der Firmware-Aktualisierungsbefehl kann nicht an den Logger gesendet werden.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Das Schreiben der Firmware auf den Logger ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;T&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Kein Programm dieses Computers konnte diese Datei öffnen:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Kein Webbrowser dieses Computers konnte diese Adresse öffnen:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Das Schreiben von Firmwareteil %1 von %2 auf den Logger ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Die temporäre Firmwaredatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Das Kopieren der Firmware auf den Logger ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Die Firmware kann nicht auf den Logger geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>jedes Konto (seine Rechte lassen andere schreiben)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>sein Eigentümer %1, der nicht in der Gruppe %2 ist</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>die Konten seiner Gruppe %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>das Konto %1 (ein ACL-Eintrag)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>die Konten der Gruppe %1 (ein ACL-Eintrag)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>das Konto %1 (ein Standard-ACL-Eintrag, für jede darin angelegte Datei)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>die Konten der Gruppe %1 (ein Standard-ACL-Eintrag, für jede darin angelegte Datei)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>die Konten der Gruppe %1, die die Dateien bekämen, die das Programm dort anlegt (der Ordner ist nicht set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>wer auch immer %1 auf dem Weg dorthin dort hingelegt haben könnte</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>wer auch immer laut seiner ACL schreiben darf (sie konnte nicht gelesen werden: Sie dürfen es nicht öffnen)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Er liegt auf einer Netzwerkfreigabe (CIFS), deren Eigentümer und Rechte aus der Art des Einhängens stammen: Hängen Sie sie mit den Optionen gid=%1,file_mode=0660,dir_mode=0770 und uid= einem Konto dieser Gruppe ein, oder legen Sie einen anderen entfernten Pfad fest.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Er liegt auf einem NFS-Export, dessen Eigentümer vom Server kommen: Wo der Export jeden Eigentümer zusammenfasst (all_squash), gehört jede Datei diesem einen Konto; exportieren Sie ihn ohne all_squash (root_squash behält die eigenen Dateien jedes Kontos).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>Gruppen-ID %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>In den Benutzerordner %1 können Konten außerhalb seiner Gruppe %2 schreiben: %3. Das Programm legt dort nichts Eigenes ab.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Legen Sie einen anderen entfernten Pfad fest, der nur durch Ordner von root und von Konten der Gruppe führt.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Schließen Sie ihn für sie (%1), oder legen Sie einen anderen entfernten Pfad fest.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 gehört %2, und Konten außerhalb der Gruppe %3 seines Ordners können in die Datei schreiben: %4. Sie wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Sehen Sie nach, was sie enthält; schließen Sie sie dann für sie oder entfernen Sie sie (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe): Sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 ist größer, als eine Datei dieser Art sein kann: Sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 wurde nicht gelesen: Der Weg dorthin führt über %2, eine Verknüpfung eines anderen Kontos in einem Ordner, der weder Ihnen noch diesem Konto gehört; ihr wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 wurde nicht gelesen: Der Weg dorthin führt über %2, eine Verknüpfung eines anderen Kontos in einem Ordner, in den andere schreiben können; ihr wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 wurde nicht gelesen: Der Weg dorthin führt über %2, eine Verknüpfung eines anderen Kontos, erreicht über %3, das jemand anderes als Sie oder root dort abgelegt haben könnte; ihr wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 wurde nicht gelesen: Der Weg dorthin führt über %2, eine Verknüpfung mit einem zweiten Namen in einem Ordner, in den andere schreiben können, den ihr jeder geben konnte, der dort schreiben kann; der Verknüpfung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 wurde beim Öffnen zu einer Verknüpfung (ein anderes Programm oder Konto hat sie dort abgelegt): Sie wurde nicht gelesen. Öffnen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 kann nicht geschrieben werden, daher wurde auf dem Logger nichts geändert</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Auf dem Logger bereits geändert: %2. Der Logger muss erneut konfiguriert werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Nichts wurde zusammengeführt: die Temperatur- und Feuchteordner enthalten keine Aufzeichnungen, die ein Paar bilden.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>Der Benutzer %1 wurde an anderer Stelle geändert; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>Der Benutzerordner %1 ist eine Datei, kein Ordner: Benutzer, Passwörter und der Audit-Trail können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>In den Benutzerordner %1 kann nicht geschrieben werden: Benutzer, Passwörter und der Audit-Trail können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Dieser Home-Pfad ist eine Datei, kein Ordner: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Einträge des Audit-Trails konnten weder geschrieben noch für später aufbewahrt werden: %1 Einträge gehen verloren.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibrierzertifikat</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset Feuchte</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuelle Fahrt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. Fahrten (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset Temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibrierdaten aktualisieren</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Rücksetzungen</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / Alarme</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extrem hoch</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extrem tief</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aufeinanderfolgend</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>mit Verzögerung</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarme manuell zurücksetzen</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopptaste aktiv</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autom. Startzeit</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autom. Stoppzeit</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manuell mit Verzögerung</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. Start bei Temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED bei Bedarf</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD immer an</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manueller Neustart aktiv</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX aktiv</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Text hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Speichern und Daten aktualisieren</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Keine Abfrage</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben, davon mindestens 1 Ziffer und 1 Großbuchstabe.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personalnr.:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto läuft ab:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsebene:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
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
        <source>Pass. expires (days):</source>
        <translation>Passwort läuft ab (Tage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nach Ablauf des Passworts kann das Konto entsperrt werden durch:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Nachricht im Audit-Trail hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Zeit bis zur Abmeldung (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit-Trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Serienproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionspfad</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum und Uhrzeit prüfen &lt;60 s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodeleser aktiv</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lesen (Min/Max, T/F)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># Rücksetzungen prüfen</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversion prüfen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibrierung vom Server holen</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. Anz. Messwerte</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-# erhöhen</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-Position</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Reihe:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Justierung aktiv</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibrierpunkte (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Holen, Setzen &amp; Konfigurieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># Punkte:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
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
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referenz- und Loggerkurven abgleichen</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>WZ</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Wie zurückgelassen</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>WV</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Erst</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Erstkalibrierung</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F.-Ref.-Datei:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-Pfad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.-Ref.-Datei:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>xTD-Pfad:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#Punkte:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilität +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Genauigkeit +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Feuchte Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Just.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Kammer-Korrekturtabelle</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenzposition</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Schließen Sie den Logger erneut an, um die Daten zu aktualisieren.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Logger in den Admin-Modus setzen.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Logger in den Benutzermodus setzen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Feuchte-Pfad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-Pfad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Erklärung aus VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklärung für Los</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklärung Serie</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lesen</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Zeitabgleich</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Aus Konfig. holen</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV prüfen</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Erklärung erstellen</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Wärmebericht</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>VTD aktualisieren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Aktualisierung prüfen</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC abgleichen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Datenlogger / Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Datenrettung</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Retten</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Neu bewerten</translation>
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
        <translation>F</translation>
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
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Neue v7Lcd-Datei anlegen</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Neue q8-Datei anlegen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel speichern</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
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
        <translation>Diese Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibrierdaten holen</translation>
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
        <translation>Neue v7-Datei anlegen</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen setzen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle Erstkalibrierungen setzen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle Erstkalibrierungen zurücksetzen</translation>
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
        <translation>Kalibrierung aus der Cloud holen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Reiter Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Serie als Excel exportieren</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Serie als Text exportieren</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Serie als PDF exportieren</translation>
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
        <translation>Sicherung Benutzer / Admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Wiederherstellung Benutzer / Admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle „Wie vorgefunden“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle „Wie vorgefunden“ zurücksetzen</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle „Wie zurückgelassen“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle „Wie zurückgelassen“ zurücksetzen</translation>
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
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>Das Passwort im Admin-Modus hat keine Begrenzung.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>Das Kalibrierfälligkeitsdatum vom Server ist kein Datum: Der Logger wurde nicht konfiguriert.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibrierdaten holen: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server holen: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Für diese Seriennummer kann keine Kalibrierdatei angefordert werden: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Die Kalibrierdatei vom Server enthält keinen Sensor.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Die Kalibrierdatei vom Server ist nicht für %1: abgelehnt.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Die Kalibrierdatei vom Server konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Die Kalibrierdatei vom Server wird abgelehnt: Ein Koeffizient ist keine Zahl (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Die Kalibrierdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibrierdateien öffnen</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Die Kalibrierdatei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Neue Kalibrierkoeffizienten werden bei der nächsten Konfiguration in den Logger übertragen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Die Kalibrierkoeffizienten vom Server wurden nicht gesetzt: Die aktuelle Aufzeichnung ist kein Box-Logger.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Die Kalibrierkoeffizienten vom Server wurden nicht gesetzt: Sie gehören nicht zum Sensor von %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Sie dürfen keine Logger konfigurieren.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Nichts wurde zusammengeführt: legen Sie zuerst %1 fest.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Kalibrierung nicht gesetzt: Ein Koeffizient ist keine Zahl, die der Logger speichern kann (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibrierung auf den Logger übertragen: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibrierung vom Logger löschen: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Achtung: Sie haben Startoptionen gewählt, die nach Erreichen der autom. Stoppzeit eintreten können, die die Aufzeichnung beendet.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Der Befehl konnte nicht auf den Logger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Der Stoppbefehl wurde an den Logger %1 gesendet.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Der Startbefehl wurde an den Logger %1 gesendet.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>Der Logger %1 wurde nicht konfiguriert: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Die Alarmgrenzen von %1 stehen nicht in der richtigen Reihenfolge: %2 (%3) muss über %4 (%5) liegen. Es wurde nichts in den Logger geschrieben.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>Die Aufzeichnung von %1 wurde vor dem Konfigurieren des Loggers gespeichert: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Die Aufzeichnung von %1 konnte nicht in %2 gespeichert werden. Der Logger wurde nicht konfiguriert, damit seine Aufzeichnung nicht verloren geht.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Der Autostart-Zeitpunkt liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Der Autostopp-Zeitpunkt liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger konfigurieren: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>die Aufzeichnung hat keinen Treiber</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>die Logger-PDF-Vorlage konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>die Felder der Logger-PDF-Vorlage wurden nicht gefunden</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>der Uhrzeitbefehl konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>das Logger-PDF konnte nicht auf das Laufwerk kopiert werden</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>der Kopf der Datendatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>der Ausschaltbefehl konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>ein Befehl konnte nicht auf den Logger geschrieben werden</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Die gewählte Vorlage passt nicht zum aktuellen Gerät: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Nicht geschrieben: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafik in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Bitte speichern Sie die Aufzeichnung %1 zuerst auf dem Rechner: Ihr Kommentar wird in der Aufzeichnungsdatei gespeichert.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Der Kommentar konnte nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Dieses Programm hat %1 neu gespeichert, seit diese Aufzeichnung daraus geöffnet wurde. Öffnen Sie die Datei erneut, um sie zu ändern.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Die Anmerkungen konnten nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Die Anmerkungen von %1 bleiben bei der Aufzeichnung, bis sie gespeichert wird.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Die Anmerkungen von %1 waren in keiner Datei: Die Aufzeichnung wurde mit ihnen in %2 gespeichert.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Die Anmerkungen von %1 waren in keiner Datei und konnten nicht gespeichert werden: Sie wurden verworfen.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Die zu %1 hinzugefügten Anmerkungen stehen in keiner Datei: Beim Schließen der Aufzeichnung gehen sie verloren. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Der für %1 eingegebene Kommentar wurde in %2 geschrieben.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Der für %1 eingegebene Kommentar konnte nicht in %2 geschrieben werden.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Der für %1 eingegebene Kommentar wurde verworfen.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>Die Aufzeichnung steht in keiner Datei auf dem Rechner.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Die zu %1 hinzugefügten Anmerkungen stehen in keiner Datei: Beim Schließen aller Aufzeichnungen gehen sie verloren. Trotzdem alle schließen?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Zusammenführen: %1 von %2 Aufzeichnungen konnten nicht zusammengeführt werden.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Pfad Temperaturlogger</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Pfad Feuchtelogger</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Zielpfad Zusammenführung</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Diese Datei ist kein gültiges Speicherabbild eines Loggers: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Das umgewandelte Speicherabbild von %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Diese Datei konnte nicht als Aufzeichnung geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Diese Vorlage konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Nur ein Administrator kann das Vorlagenpasswort setzen.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammordner</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Die Aufzeichnungsdatei konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Startzeit: Das Format ist %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Für %1 kann kein Dateiname gebildet werden: Er läge außerhalb des Stammordners.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Datei speichern unter...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Textdateien (*.txt);;Excel-Dateien (*.csv);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Dateien dieses Typs können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 hat noch keine Datei: übersprungen.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Nur ein Benutzer, der Logger konfigurieren darf, kann eine Vorlage wählen.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Die Vorlagendatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Bereit: %1 anschließen...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Bereit: Logger anschließen...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dieser Stammordner existiert nicht: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Das Passwort wurde nicht eingegeben: Die Aufzeichnung %1 wurde geschlossen.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>Der Logger wurde abgezogen, während das Fenster offen war: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Inzwischen wurde eine andere Aufzeichnung die aktuelle: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Bereit, bitte Logger abziehen: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestoppt, bereit zum Neustart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in Verzögerung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (Datei)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Es gibt keine Benutzerdatei %1.
Mit dem eingebauten Administrator anlegen?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Die Benutzerdatei %1 kann nicht geschrieben werden. Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Benutzer: %3 (#%4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Der Audit-Trail kann nicht in %1 geschrieben werden. Seine Einträge bleiben erhalten und werden geschrieben, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Zielpfad der Sicherung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sicherung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Erfolgreich</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sicherung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pfad der Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Wiederherstellung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Erfolgreich
Bitte das Programm neu starten...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Wiederherstellung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Warnung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist vergeben: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Die %1 deaktivierten Benutzer endgültig entfernen?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zeit bis Abmeldung geändert: %1 min</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Pfad Logger-Kalibrierung</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-Pfad Kalibrierbericht</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referenz-Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; ist keine Zahl: Der Wert bleibt erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; ist keine Punktanzahl (1 oder mehr): Der Wert bleibt erhalten.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden; die gespeicherten Einstellungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Kalibrierzertifikat nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Kalibrierdatei nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; ist keine einzelne Zahl: nichts wurde gespeichert. Geben Sie als Dezimalzeichen &quot;.&quot; ein, ohne Tausendertrennzeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; ist keine einzelne Zahl: nichts wurde gespeichert. Geben Sie als Dezimalzeichen &quot;.&quot; oder &quot;%2&quot; ein, ohne Tausendertrennzeichen.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Nur ein Administrator kann die Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>Die Produktion wurde bei der Abmeldung ausgeschaltet.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Nur ein Administrator kann den Benutzerordner sichern oder wiederherstellen.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Nur ein Benutzer mit Konfigurationsrecht kann die Produktion ausführen.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Nur ein Benutzer mit Konfigurationsrecht kann die Firmware aktualisieren.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Unbekannter Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>Der Audit-Trail enthält mehr als die Sicherung und wurde unverändert behalten: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Bitte das Programm neu starten...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>Kurve und Hintergrund der Grafik waren beide schwarz: Die Grafikfarben wurden auf ihre Standardwerte zurückgesetzt. Die übrigen Einstellungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Die Kalibrierdatei vom Server wurde nicht übernommen: Keine Aufzeichnung ist aktuell.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Kalibrierung nicht gesetzt: Die aktuelle Aufzeichnung gehört zu keinem Logger.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Die Vorlage des Zertifikats setzt Texte übereinander: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>Das Schreiben auf den Logger läuft noch: Die Aufzeichnung wird geschlossen, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>Das Schreiben auf den Logger läuft noch: Alle Aufzeichnungen werden geschlossen, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>Das Schreiben auf den Logger läuft noch: Öffnen oder erstellen Sie die Aufzeichnung erneut, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Der Audit-Trail kann nicht in %1 geschrieben werden, und seine Einträge können auch nicht auf dem Datenträger aufbewahrt werden: Sie gehen verloren, wenn das Programm endet, bevor er geschrieben werden kann.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: Der Logger kann die Zeichen %3 nicht speichern.
Es wurde nichts in den Logger geschrieben.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Audit-Trail-Einträge, die auf das Schreiben warten: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Audit-Trail-Einträge, die auf das Schreiben warten: %1 (weitere können nicht auf dem Datenträger aufbewahrt werden)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Kalibrierbericht: Wählen Sie die Aufzeichnung des Loggers, dessen Zertifikat gewünscht wird.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Der Kalibrierbericht schließt alle geöffneten Aufzeichnungen und öffnet die Aufzeichnungen des Ordners %1.
Fortfahren?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Die Anzahl der Punkte ist noch nicht gesetzt: Geben Sie 1 oder mehr ein, oder drücken Sie „%1“ für die Vorgaben des Berichts.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Ihr Name „%1“: Der Logger kann die Buchstaben %2 nicht speichern. Er behält „%3“ als Namen dessen, der ihn konfiguriert hat.
Logger mit diesem Namen konfigurieren?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>Der Logger %1 wurde nicht konfiguriert: Es wurde nichts auf ihn geschrieben.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>Der Logger speichert ein Passwort von höchstens 16 Byte: Dieses belegt %1, da Buchstaben außerhalb von A bis Z je zwei oder mehr Byte belegen. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Angeschlossener Logger: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Aufzeichnungsdatei: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Abgelehnt: Die Rechte Ihres Kontos erlauben dies nicht.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Die Personalnummer %1 ist an %2 vergeben.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: Öffnen oder wählen Sie zuerst die Aufzeichnung des Kalibrierlaufs.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Der Kalibrierbericht ist aus: Haken Sie „%1“ an, um die Sollwerte zu finden und zu berechnen.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%r.F.)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internes Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Dateien können jetzt nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Der Name %1 liest sich wie der des Benutzers %2: Die Änderung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Der Name %1 enthält ein Zeichen, das nicht sichtbar ist (%2): Die Änderung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Benutzer, Passwörter und der Audit-Trail können dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 enthält eine andere Aufzeichnung. Sie zu ersetzen ersetzt ihre Messwerte, ihren Kommentar und ihre %2 Anmerkungen durch die von %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Sein Kommentar: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 ist schreibgeschützt: sie wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Die Benutzerdatei enthält Konten, die gegen Regeln dieser Version verstoßen (eine ältere Version hat sie gespeichert). Sie funktionieren wie bisher. Beheben Sie dies im Reiter Benutzer / Admin: Geben Sie einen anderen Namen oder entfernen Sie das Konto; eine Änderung, die einen regelwidrigen Namen behält oder vergibt, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafik aufnehmen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafikbereich auf Temperatur-PDF setzen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafikbereich auf Feuchte-PDF setzen</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Berichtsbeginn setzen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Berichtsende setzen</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Int. Licht</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Umgebungs-T.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Das Programm wird beendet. Der entfernte Pfad ist die Einstellung filePathUA in %1 (modeRemoteFilePathUA=0 dort nimmt stattdessen den eigenen Benutzerordner dieses Kontos).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Der für %1 eingegebene Kommentar kann in keiner Datei gespeichert werden: Beim Schließen wird er verworfen. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Die Anmerkungen von %1 stehen in keiner Datei, bis die Aufzeichnung gespeichert wird: Bis dahin bewahrt eine Wiederherstellungskopie sie auf.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Die Anmerkungen von %1 stehen in keiner Datei, und die Rechte Ihres Kontos erlauben nicht, sie zu speichern.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Die Anmerkungen von %1 standen in keiner Datei und konnten nicht gespeichert werden: Eine Wiederherstellungskopie bewahrt sie auf, und der nächste Start schreibt sie in eine Datei.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Was zu %1 hinzugefügt wurde, steht in keiner Datei, und seine Wiederherstellungskopie konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Als das Programm um %1 endete, konnte es niemandem zeigen, was es tat: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Eine Wiederherstellungskopie dessen, was in der Sitzung von %2 zu %1 hinzugefügt wurde, wurde gefunden: Die Rechte dieses Kontos erlauben nicht, sie zu speichern, daher wurde sie verworfen.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Eine Wiederherstellungskopie bewahrt auf, was in der Sitzung von %2 zu %1 hinzugefügt wurde, und es konnte keine Datei dafür benannt werden: Sie bleibt in %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Eine Wiederherstellungskopie bewahrt auf, was in der Sitzung von %2 zu %1 hinzugefügt wurde: Es konnte nicht in %3 geschrieben werden und bleibt für den nächsten Start in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Eine Wiederherstellungskopie hat den Kommentar und die Anmerkungen aufbewahrt, die in der Sitzung von %2 (%3) zu %1 hinzugefügt wurden: Sie stehen jetzt in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Eine Wiederherstellungskopie hat den Kommentar aufbewahrt, der in der Sitzung von %2 (%3) für %1 eingegeben wurde: Er steht jetzt in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Eine Wiederherstellungskopie hat die Anmerkungen aufbewahrt, die in der Sitzung von %2 (%3) zu %1 hinzugefügt wurden: Sie stehen jetzt in %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Was früher zu %1 hinzugefügt wurde, bewahrt eine Wiederherstellungskopie auf: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Was früher zu %1 hinzugefügt wurde, wird wieder angezeigt: %2 enthält es.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Was früher zu %1 hinzugefügt wurde, steht in %2: Öffnen Sie die Datei, um es zu sehen.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Ein Diagramm mehrerer Aufzeichnungen bewahrt keine Anmerkungen auf: Es wurde nichts hinzugefügt. Zeigen Sie eine Aufzeichnung allein an, um sie zu kommentieren.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>Die Aufzeichnung von %1 kann keine Anmerkungen aufbewahren (nur Aufzeichnungen von Mehrsensor-LCD-Loggern können das): Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Abgelehnt: Die Rechte Ihres Kontos erlauben kein Speichern, und eine Anmerkung wird nur in der Datei der Aufzeichnung aufbewahrt: Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>Die Aufzeichnung von %1 wurde heruntergeladen und der Liste hinzugefügt: Sie wird angezeigt, sobald Sie Ihre Eingabe beendet haben.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: Die Änderung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Die Benutzerdatei %1 wird nicht übernommen. Sie bleibt, wie sie ist, und das Programm endet.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Für einen neuen Start setzen Sie die Benutzerdatei einer Sicherung von Hand an ihre Stelle: Verschieben Sie diese Datei zur Seite (bewahren Sie sie für eine Untersuchung auf) und kopieren Sie die Datei &quot;ua.bin&quot; eines Sicherungsordners des Benutzerordners nach %1, zum Beispiel:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Ohne Sicherung verschieben Sie nur die Datei zur Seite: Der nächste Start legt eine Benutzerdatei nur mit dem eingebauten Administrator (leeres Passwort) an und vermerkt das im Audit-Trail.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 ist eine Verknüpfung, keine Datei des Ordners: Sie wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 liegt in dem Ordner, in dem das Programm seine Benutzer, den Audit-Trail oder die Einstellungen aufbewahrt. Dort wurde nichts geschrieben; wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 ist eine Datei, die das Programm wieder einliest (eine Kalibrierdatei oder das Produktionsprotokoll). Dort wurde nichts geschrieben; wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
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
        <translation>Fahrtnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Restfahrten:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Mitteltemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Lesezeichen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Fahrtdauer:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit in Grenzen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestoppt um:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Max.T.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Min.T.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Mitt.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Max.F.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.F.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Mitt.F.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>Max.L.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>Min.L.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>Mitt.L.</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Dieser Home-Pfad ist eine Datei, kein Ordner: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Sein Ordner ist eine Datei.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Dort darf nicht geschrieben werden: Der Ordner oder der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Ein Ordner trägt diesen Namen.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Das System meldet: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Dieser Stammordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Die temporäre Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>kein privater temporärer Ordner</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Die temporäre Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Der Text wurde nicht gelesen: Die eigene Kopie im Speicher, die das Programm über /proc/self/fd liest, konnte nicht angelegt oder erreicht werden (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>die Antwort des Servers ist fehlerhaft (komprimiert, obwohl nicht angefordert)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>die Antwort des Servers ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>keine vollständige Antwort des Servers innerhalb von %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>kein Herstellerserver eingestellt</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>keine Antwort vom Server (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>der Server antwortete mit HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>die Antwort des Servers ist fehlerhaft (eine Kopf- oder Chunk-Zeile ist zu lang oder die Rahmung ist defekt)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>die Anfrage konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 ist keine gewöhnliche Datei des Programms (eine Verknüpfung, eine Spezialdatei, eine Datei mit einem zweiten Namen oder die Datei eines anderen Kontos): Sie wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 ist größer, als eine Datei dieser Art sein kann: Sie wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>Der Ordner %1 ist eine Verknüpfung zu einem anderen Ordner: %2 wurde dort weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>Der Ordner %1 ist nicht der Benutzerordner, mit dem das Programm gestartet wurde (seine Freigabe oder sein Laufwerk ist vielleicht nicht verfügbar, oder ein anderer Ordner wurde an seine Stelle gesetzt): %2 wurde dort weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Die Benutzerdatei %1 fehlt im Benutzerordner %2: %3 wurde dort weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 wird gerade von einem anderen Fenster, Programm oder Konto geschrieben: Es wurde jetzt nicht geschrieben. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 ist keine Sperrdatei des Programms (dort steht eine Verknüpfung, eine Spezialdatei, ein Ordner oder die Datei eines anderen Kontos): %2 kann nicht geschrieben werden, bis sie entfernt ist. Entfernen Sie sie oder bitten Sie den Besitzer dieses Ordners darum.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 ist keine Sperre des Programms, und kein Fenster hält sie: %2 kann nicht geschrieben werden, bis sie entfernt ist. Entfernen Sie sie oder bitten Sie den Besitzer dieses Ordners darum.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Der Weg zu %1 führt über %2, eine Verknüpfung eines anderen Kontos in einem Ordner, der weder Ihnen noch diesem Konto gehört: Der Verknüpfung wurde nicht gefolgt, und die Datei wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Der Weg zu %1 führt über %2, eine Verknüpfung eines anderen Kontos in einem Ordner, in den andere schreiben können: Der Verknüpfung wurde nicht gefolgt, und die Datei wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Der Weg zu %1 führt über %2, eine Verknüpfung eines anderen Kontos, erreicht über %3, das jemand anderes als Sie oder root dort abgelegt haben könnte: Der Verknüpfung wurde nicht gefolgt, und die Datei wurde weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 wurde nicht gelesen: Die eigene Kopie seines Textes im Speicher, die das Programm über /proc/self/fd liest, konnte nicht angelegt oder erreicht werden (%2). Die Datei selbst ist unverändert.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 ist eine zurückgelassene Sperre von %2: Das Programm, das sie hielt, läuft nicht mehr, und Sie dürfen sie aus diesem Ordner nicht entfernen. %3 kann nicht geschrieben werden, bis sie entfernt ist: Bitten Sie den Besitzer oder einen Administrator, sie zu entfernen.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 hat einen zweiten Namen (einen harten Link, den ein anderes Konto oder Programm darauf angelegt hat), über den die Datei unbemerkt geändert werden könnte: Sie wurde weder gelesen noch geschrieben. Kopieren Sie sie in eine neue Datei und setzen Sie die Kopie an ihre Stelle; damit endet der zweite Name.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Der Weg zu %1 führt über %2, eine Verknüpfung mit einem zweiten Namen in einem Ordner, in den andere schreiben können, den ihr jeder geben konnte, der dort schreiben kann: Der Verknüpfung wurde nicht gefolgt, und die Datei wurde weder gelesen noch geschrieben.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 konnte nicht an seinen Platz gebracht werden (%2): Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>der Ordner wurde während der Wiederherstellung verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 konnte nicht an seinen Platz gebracht werden (%2), und die bereits ersetzten Dateien konnten nicht alle zurückgestellt werden: Der nächste Start des Programms stellt sie zurück.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>eine Verknüpfung, ein Ordner oder eine Spezialdatei trägt seinen Namen</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>der Ordner wurde verschoben oder ersetzt, während die Dateien geschrieben wurden</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Das Loggerlaufwerk %1 enthält eine unerwartete Datei: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Das Loggerlaufwerk %1 enthält eine Datei, die größer als der Speicher des Loggers ist: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 ist keine gewöhnliche Datei: Eine Verknüpfung, eine Pipe oder ein Gerät trägt diesen Namen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 ist eine Verknüpfung eines anderen Kontos in einem Ordner, in den andere schreiben können: Ihr wurde nicht gefolgt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 ist eine Verknüpfung eines anderen Kontos, erreicht über %2, das jemand anderes als Sie oder root dort abgelegt haben könnte: Ihr wurde nicht gefolgt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 ist nicht mehr die Datei, die geöffnet wurde: Sie wurde seitdem ersetzt oder verschoben. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 wurde von einem anderen Programm angelegt, während diese Datei gespeichert wurde: Sie bleibt, wie sie ist. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 ist eine Verknüpfung eines anderen Kontos in einem Ordner, der weder Ihnen noch diesem Konto gehört: Ihr wurde nicht gefolgt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 ist eine Verknüpfung mit einem zweiten Namen in einem Ordner, in den andere schreiben können: Jeder, der dort schreiben kann, könnte ihr diesen Namen gegeben haben, daher wurde ihr nicht gefolgt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 hat einen zweiten Namen (einen harten Link an anderer Stelle), über den die Datei unbemerkt geändert werden könnte: Es wurde nichts geschrieben. Kopieren Sie sie in eine neue Datei an ihrer Stelle, womit der zweite Name endet, oder schreiben Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 gehört einem anderen Konto (%2): Es wurde nichts geschrieben. Speichern Sie unter einem anderen Namen oder bitten Sie %2, die Datei zu entfernen.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 bleibt erhalten: Die Datei enthält, was dieser Aufzeichnung fehlt.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Kommentar und Anmerkungen von %1 werden übernommen.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Der Kommentar von %1 wird übernommen.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Die Anmerkungen von %1 werden übernommen.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Nicht erneut gespeichert: %1 enthält diese Aufzeichnung bereits.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Nichts wurde in %1 geschrieben: Was sie ersetzen würde, enthält nicht alle Messwerte, die sie enthält.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 ist der Ordner eines anderen Kontos oder einer, der nicht für andere geschlossen werden konnte: Das Programm bewahrt dort nichts Eigenes auf. Wählen Sie einen anderen Ordner, oder lassen Sie ihn sich von seinem Besitzer übergeben.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 ist ein Link, oder der Weg dorthin führt über einen Link, dem das Programm nicht folgt: Das Programm bewahrt dort nichts Eigenes auf. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 konnte nicht zu einem Ordner gemacht werden, der Ihnen gehört (%2): Das Programm bewahrt dort nichts Eigenes auf.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Änderungen von Aufzeichnungen, die das Programmende unterbrach, bevor ihre Einträge geschrieben waren: %1. Der Audit-Trail sagt nun, wie jede endete.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Beschädigte Einträge des Aufzeichnungsjournals wurden in %1 beiseitegelegt: der Audit-Trail nennt sie.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 wurde nicht geändert: sein Eintrag im Audit-Trail konnte nicht zuerst auf der Festplatte gehalten werden.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>sie gehört einem anderen Konto (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Gespeichert: %1 (%2 konnte nicht ersetzt werden: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>Benutzer-ID %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 wurde während des Schreibens geändert (ein anderes Fenster, Programm oder Konto hat die Datei oder ihren Ordner ersetzt oder verschoben): Es wurde nichts geschrieben. Versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
