<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <translation>%1 er et link, en fil eller en anden kontos mappe: revisionssporets poster, der ikke kan skrives, gemmes ikke der.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[beskadigede bytes: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[de første %1 byte af denne dag vises ikke: dagen er for stor til at blive vist i sin helhed]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>fra byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>en linje, der ikke er en posts overskrift</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>en meddelelse med tegn, som ingen post indeholder</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>en meddelelse, der læses som en posts overskrift</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>en post, der ikke afsluttes af en tom linje</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>en linje, der er længere end nogen posts</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>en post, der ikke er hel</translation>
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
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programnavn</translation>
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
&lt;li&gt;Præferencer: konfigurationsprofiler eksporteres til og importeres fra en JSON-fil.&lt;/li&gt;
&lt;li&gt;Præferencer: manuelle X- og Y-områder for loggerens PDF-graf.&lt;/li&gt;
&lt;li&gt;Graftemaerne Hvid, Grå og Mørk.&lt;/li&gt;
&lt;li&gt;Loggerens tidszone hentes fra den valgte placering, med sommertid.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Udviklet af %1-softwareteamet</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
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
        <translation>antallet af punkter tillader ikke tilpasningen.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>flere punkter har samme referenceværdi, så de bestemmer ikke alle koefficienter.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>løseren fejlede (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>en koefficient er ikke et endeligt tal.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>flere punkter har samme referenceværdi, så de bestemmer ikke hældningen.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Temperaturtilpasning ikke udført: kalibreringsfilen har færre end sine %1 punkter; dens koefficienter bevares.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Temperaturtilpasning ikke udført: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>en justering er ikke et endeligt tal.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Fugtighedstilpasning ikke udført: kalibreringsfilen har færre end sine %1 punkter; dens koefficienter bevares.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Fugtighedstilpasning ikke udført: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Loggerfejl (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Loggerfejl (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Trendfejl (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Trendfejl (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fejl efter justering (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fejl efter justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend efter justering (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend efter justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Fugtighed (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fejl (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fejl (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: referencefilen kan ikke åbnes</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>færre end fire felter</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>ingen dato og tid</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>umulig dato eller tid</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>værdien er ikke et tal</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n linje sprunget over, første: linje %2 (%3)</numerusform>
            <numerusform>%1: %n linjer sprunget over, første: linje %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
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
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ekst. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> afvigelse:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sætpunkt</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Automatisk CalCert-forløb klargøres...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Vælg logger:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Angiv som fundet:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Angiv som efterladt:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Angiv justering:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Kontrollér resultater:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Opret CalCert-rapport:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: tekststørrelsen %2 er uden for 1 til 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>Certifikatbilledet %1 findes ikke.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>Certifikatbilledet %1 er ikke en JPEG-fil.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Certifikatskabelonens linje %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>Certifikatskabelonens sidst placerede linje</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Certifikatskabelonen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Certifikatdokumentet kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Certifikatdokumentet kunne ikke skrives (libharu-fejl 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Certifikatet kunne ikke gemmes som %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Certifikatdokumentet fik libharu-fejl 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Som fundet</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Som efterladt</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Reference T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Aflæsning T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Aflæsning omg.T.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Reference RF</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Aflæsning RF</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptkriterium</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestået</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ikke bestået</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Sætpunktfilen %1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Kalibreringstabelfilen %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Kalibreringstabelfilen %1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>Certifikatskabelonens linje %1 &quot;%2&quot; overlapper linje %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>Certifikatskabelonens linje %1 &quot;%2&quot; overlapper en tabel i certifikatet.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>Certifikatbilledet %1 kan ikke placeres ved %2, %3 med skalaen %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>serveren sendte en tom fil</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>De gemte indstillinger er beskadigede og blev ladt uændrede.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Profilerne blev ændret et andet sted; de læses igen.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Skabelonknapperne blev ændret et andet sted; de læses igen.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Den delte mappe %1 kan ikke nås.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Der er ikke valgt nogen firmwarefil.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Nuværende firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kontrollér firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgradér</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopgradering... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Ingen logger at opgradere.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>Loggeren har intet serienummer: den kunne ikke findes igen efter sin opdateringstilstand. Intet blev ændret.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Firmwarefilen %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 er firmware til en anden loggermodel.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Firmwarefilen %1 kunne ikke konverteres.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 indeholder firmware til hardwareversion %2; denne logger har hardwareversion %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopgradering</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Sikkerhedskopien %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Overfør firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Genstart logger</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Loggeren kunne ikke skifte til opdateringstilstand; sikkerhedskopien er gemt i %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Overfører firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Urkommandoen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Overførsel af firmware mislykkedes: %1 Sikkerhedskopien er gemt i %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Konfigurerer loggeren igen...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>Loggeren kom tilbage som en anden model; dens konfiguration blev ikke skrevet tilbage. Sikkerhedskopien er gemt i %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Sikkerhedskopien %1 kunne ikke læses igen.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>Loggeren blev frakoblet, før dens konfiguration blev skrevet tilbage; sikkerhedskopien er gemt i %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>felterne i loggerens PDF-skabelon blev ikke fundet</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>urkommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>datafilens header kunne ikke skrives</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>loggerens PDF kunne ikke kopieres til drevet</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>kommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>registreringen har ingen driver</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Konfigurationen kunne ikke skrives tilbage: %1. Sikkerhedskopien er gemt i %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Opgradering udført...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Kun en bruger med konfigurationsrettighed kan opgradere firmware.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Firmwarefilen %1 ender ikke på &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Firmwarefilen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Firmwarefilen %1 ender ikke med slutposten.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>Linje %1 i firmwarefilen %2 er ikke en HEX-post.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>Linje %1 i firmwarefilen %2 har en forkert kontrolsum.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 er ikke et firmwareimage til denne logger: %2 byte i stedet for %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>Firmwareimaget %1 er beskadiget: kontrolsum %2 i stedet for %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 er hverken en &quot;.hex&quot;- eller en &quot;.vkx&quot;-firmwarefil.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Firmwareimaget %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Firmwarebilledet %1 kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>Startsiden for %1 kan ikke nås</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Siden %1 kunne ikke indlæses. Kontrollér computerens forbindelse til internettet, og prøv derefter igen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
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
        <translation>Sørg for at vælge den korrekte lokale tidszone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Tidszonen ændres under &quot;Præferencer&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Kun en administrator kan ændre tidszonen under &quot;Præferencer&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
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
        <translation>Alarmer</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Antal målinger</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-indstillinger</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift temp./fugt.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt. stor / temp. lille</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Vis temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-områder</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fuld</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Angiv maks. / min.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Indstillingsfilen %1 er beskadiget og kunne ikke læses. Den bruges ikke.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Indstillingsfilen %1 er beskadiget og kunne ikke læses. Den er gemt som %2 og bruges ikke.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Genindlæs logger: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Afvist firmwarefilnavn: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>Firmwarelisten på serveren angiver ingen gyldig fil.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Kalibreringskoefficienterne kunne ikke hentes fra serveren: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Opdatering af kalibreringscertifikatet mislykkedes: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Kalibreringsfilen kunne ikke hentes fra serveren: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Firmwarelisten kunne ikke hentes fra serveren: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Opgraderingsoplysninger blev ikke fundet på serveren:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Kalibreringskoefficienterne fra serveren passer ikke til denne logger.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Nye kalibreringskoefficienter er hentet og overføres til uKeg ved næste konfiguration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Den nye kalibreringsdato er: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Næste kalibreringsdato er: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Kalibreringscertifikatets beskrivelse er opdateret:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Kalibreringscertifikatets datoer er opdateret:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Firmwarefilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Firmwarefilen kunne ikke hentes: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du opgradere?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Programmet er opdateret: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Filerne er gemt:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Datafilen %1 er beskadiget: dens header hører ikke til denne loggermodel. Loggeren blev ikke hentet.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Datafilen %1 kan ikke læses. Loggeren blev ikke hentet.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>Loggeren blev fjernet, før dens datafil %1 var læst. Intet blev hentet.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Kalibreringsfilen for %1 blev ikke overtaget: en anden registrering er nu den aktuelle.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>Eksporten indeholder kun optagelserne af modellen for %1. Udeladt: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Datafilen %1 er kortere end sit hoved, måske skrives den stadig: den læses igen. Intet er downloadet endnu.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Multi-logger-rapporten indeholder kun optagelserne fra multisensor-LCD-loggerne. Udeladt: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Rapporten indeholder kun optagelsen af %1. Udeladt: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>En ændring af en registrering blev afbrudt af programmets afslutning: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>Den automatiske gemning kunne ikke skrive disse filer for %1:</translation>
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
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Indtast ny adgangskode igen</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Denne logger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Næste forsøg er muligt om %1 s.</translation>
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
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport                 Fil oprettet:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quelvo varmebehandlingsprotokol (virus)    Fil oprettet:</translation>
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
        <translation>Den gamle fil %1 kan ikke fjernes.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Ingen LCD-logger med én sensor at skrive en skabelon til.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>Loggerens område %1 til %2 er beskadiget: ingen skabelon skrevet.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>PDF-biblioteket kan ikke starte et dokument.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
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
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangs smart logger</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. turvarighed:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Målinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Uden for grænser</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Oversigt / statistik         Fil oprettet:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maks. temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Min. temperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kin. temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Næste kalibrering:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Denne uKeg med en nøjagtighed på +/-0,5°C fra -40°C til -10°C, +/-0,3°C fra -10°C til 80°C (+/-0,9°F fra -40°F til 14°F, +/-0,6°F fra 14°F til 176°F) og en opløsning på 0,01°C (°F) er temperaturkalibreret i Brelvana Recorders&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Denne v7Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Quelvos kalibreringskammer.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Instrument:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Loggerens PDF-skabelon %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Cyklusstart:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Cyklusslut:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Cyklusvarighed:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Antal loggere:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Højeste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laveste:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Varme &amp; kolde punkter</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Høje &amp; lave punkter</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Denne rapport er lavet ud fra følgende rådatasæt:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Lcd har en nøjagtighed på ±0,2°C fra -40°C til +80°C og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Denne v7Lcd har en nøjagtighed på ±0,3°C fra -40°C til +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Denne v7Lcd har en nøjagtighed på ±0,3°C fra -40°C til +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Denne v7Lcd har en nøjagtighed på ±2,0%RH fra 0%RH til 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int. temp.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Flergangs høj temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int. temp./fugt.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Denne v7Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er testet i Quelvos klimakammer.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Lcd har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Antal målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tid/dato (dd/mm/åå)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Antal aflæsninger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>sommertid</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maks. fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gns. fugtighed:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Denne v7Lcd med en nøjagtighed på +/-0,2°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Quelvos kalibreringskammer.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nøjagtighedserklæring: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Mu med en typisk temperaturnøjagtighed på +/-0,2°C fra -40°C til +80°C (-40°F til +176°F), responstid (T63%) 2 s og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Mu har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne v7Lcd med en typisk nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, responstid (T63%) 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Denne v7Mu med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Quelvos kalibreringskammer.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7HT med en nøjagtighed på +/-0,2°C fra -40°C til +125°C (-40°F til +257°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne v7MuH med en typisk nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, responstid (T63%) 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne v7Mu med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ekstern:</translation>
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
        <translation>Ingen målinger: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Ekstern temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgivelsestemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Venter på serienr. fra stregkode</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Stopper v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Stopper v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Stopper v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Gem VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Læs sensor</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kontrollér version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kontrollér version: FEJL</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Hent indstillinger for kalibreringsjustering fra serveren</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>FEJL: Kalibreringsfilen kunne ikke hentes fra serveren: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEJL: Kalibreringsfil ikke fundet...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Sluk logger</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>Temperatur-FEJL = %1°C
Denne logger er ikke konfigureret!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatur-FEJL = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>Fugtigheds-FEJL = %1%
Denne logger er ikke konfigureret!!!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Fugtigheds-FEJL = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Loggerens dato og tid=%1
er forkert: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fejl i loggertype. Skabelon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Indlæs skabelon: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfigurér logger</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dobbelttjek...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Færdig...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>FEJL: kalibreringsfil ikke overtaget...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>Produktionsgrænsen &quot;%1&quot; er ikke et tal: Angiv grænserne igen på fanen Produktion.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>FEJL: Serienummeret %1 kunne ikke gemmes og blev derfor ikke brugt: %2</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (ååååmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Angiv filnavn efter skilletegnet &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Québec - de fleste steder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på det angivne sted:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-skilletegn:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-aktiveringsenergi (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Forsinkelse af startknap (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Lyd aktiveret</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Deaktivér automatisk opgradering</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ved registrering af logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Vis fane</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Tilføj dato og tid til filnavnet.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Gem VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisk genindlæsning</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip ved knap</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip ved alarm</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve nr. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Meget høj alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Høj alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Lav alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Meget lav alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom til skærmen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Dataindstillinger:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Tilføj specifikationer</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Tilføj alarmer</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Tilføj statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Tilføj data</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Farver fra</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synk. på dato og tid</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synk. fra første måling</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-farve / bredde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-områder</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Hent område fra graf</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X slut</translation>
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
        <translation>Fugtighed</translation>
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
        <translation>PDF-indstillinger.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Tilføj data i de PDF&apos;er, som programmet laver</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / Ekst. T=rå</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Tving LCD TIL</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Kalibrering som fundet (gem kalibreringsfil i dAV-stien)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / administrator</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Sti til bruger-/administratorindstillinger</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokal maskine</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Fjernsti</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-brugernavn</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-adgangskode</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Redigér profiler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Skabelonfil:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportér alle</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importér alle</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på det angivne sted: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Genstart programmet.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringssti</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Bruger-/administratorsti</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Gem profiler</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Profilerne kunne ikke gemmes i %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Åbn profiler</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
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
        <translation>Intern T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Ekstern T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Omgiv. T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Intern R.H.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Intern lux</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Ekstra høj alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ekstra høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ekstra høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Ekstra høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Høj alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Lav alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Ekstra lav alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ekstra lav, sammenhængende forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ekstra lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Ekstra lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Parameter ikke angivet</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Flere:</translation>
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
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Fugt.-enhed:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugt.-område:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lysområde:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Målinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Næste kalibrering:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Justeret kalibrering:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Antal målinger nået</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maks. temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Min. temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tid inden for specifikation:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Hentet:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Kilometertæller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Skabelon nr.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Billede:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Skabelon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Skabelon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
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
        <translation>Brugerfilen kan ikke læses.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Bruger: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Du blev logget ud: Din konto blev fjernet.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Du blev logget ud: Din konto blev gjort inaktiv.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Du blev logget ud: Din konto er udløbet.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 indeholder filer, som ingen sikkerhedskopi skriver: %2. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 indeholder ingen kontrolfil &quot;check.txt&quot;: det er ingen sikkerhedskopi. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Filerne i %1 fylder mere, end en brugermappe kan: intet blev gendannet.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Filerne i %1 stemmer ikke med dens kontrolfil &quot;check.txt&quot;: sikkerhedskopien er beskadiget eller ændret. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 bruges af et andet vindue og blev ikke erstattet: intet blev gendannet.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Mislykkede logins kan ikke tælles i %1: de tælles i %2 på denne computer.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Mislykkede forsøg tælles af et andet vindue, program eller en anden konto (%1): dette forsøg blev ikke kontrolleret. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Dette forsøg blev ikke kontrolleret: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>Brugermappen %1 blev flyttet eller erstattet under gendannelsen: intet blev gendannet.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Brugermappen %1 kan ikke åbnes (%2): intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>%1 kan ikke læses (%2): intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 blev ændret under gendannelsen: intet blev gendannet.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrator</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>visning</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>konfiguration</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>ingen rettigheder</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>fjernet</translation>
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
        <translation>konto tilføjet: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>konto fjernet: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>rettigheder %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>adgangskode udskiftet</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>tidligere adgangskode udskiftet</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>konto ændret: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>ingen konti ændret</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 flere op til &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 indeholder ingen aktiv administrator, der kan logge på: intet blev gendannet.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Dagen er gendannet fra backupmappen %1: posterne efter denne er dens kopi der</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Poster gendannet fra backupmappen %1: posterne efter denne er fra dens kopi der</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 udvidet fra sin kopi (%2 byte, SHA-256 %3) med %4 poster, efter en post, der siger, at de blev gendannet: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Gendannelse fra %1 begynder (del %2 af %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Gendannelse fra %1 (del %2 af %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Gendannelse fra %1: programmet sluttede, efter at dens filer var sat på plads, og før dette blev skrevet: de blev på plads, som dens post om hensigten nævner dem</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>den brugerfil, den erstatter, kunne ikke læses</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 oprettet: %2 byte, %3 konti, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 erstattet: %2 byte, %3 konti, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 beholdt som den er: den indeholder mere end sin kopi (%2 byte mere)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 beholdt som den er: den afviger fra sin kopi fra byte %2 (den har %3 byte, kopien %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 ville tilføje til %2, som ikke slutter med en hel post: intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 indeholder noget, som ingen post fra programmet indeholder, %2: intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 oprettet fra sin kopi (%2 byte, %3 poster, SHA-256 %4) efter en første post, der siger, at den blev gendannet: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 erstattet af sin kopi med de samme byte (%2 byte, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Gendannelse fra %1 begynder: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Gendannelsen fra %1 ville ændre mere, end én post i revisionssporet kan nævne: gendan den i dele. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>Gendannelsens post i revisionssporet kunne ikke gemmes på disken: intet blev gendannet.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Gendannelse fra %1 mislykkedes: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Gendannelse afbrudt af programmets afslutning: det, den havde sat på plads, blev lagt tilbage (en dag, der siden har fået poster, beholder dem)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Gendannelse fra %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>intet blev gendannet</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Gendannelse fra %1 afvist: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 revisionsspor-poster kunne ikke gemmes mellem %2 og %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>den slutter før sin sidste post</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>%1 byte følger efter den sidste post</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>brugernavnet %1 tilhører to konti</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>navnet %1 for brugeren %2 indeholder et tegn, der ikke vises (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>navnet %1 for brugeren %2 læses som navnet %3 for brugeren %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>navnet %1 for brugeren %2 blev tidligere givet til brugeren %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>ingen aktiv bruger har administratorrettigheden</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Den afvises: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 afvises som brugerfil, %2: intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 har navn som en af programmets gendannelsesmapper, men intet i den viser, at programmet har lavet den: den blev ladt, som den er, med alt hvad den indeholder</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(del %1 af %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>post %1 (uden brugernavn)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>brugeren %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>kontoens udløb for %1 har tidsangivelsesbyten 0x%2, som dette program ikke skriver</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>kontoens udløb for %1 indeholder ingen dato og tid, som dette program skriver (bytes %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>en adgangskode</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>et medarbejdernummer</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>rettigheder</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>en aktiv konto</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 bærer navnet på en post, der endnu ikke er navngivet, hvilket dette program aldrig skriver</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>post %1 i filen har intet brugernavn, men indeholder %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>den indeholder poster for konti, ikke kun opgivne navne</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Historikken over navne %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>den afvises</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 afvises som historik over navne, %2: intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 indeholder en historik over navne uden sin brugerfil: det er ingen sikkerhedskopi. Intet blev gendannet.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 bevarer %2 opgivne navne fra brugermappen ud over kopiens egne</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 skrevet med brugerfilen: %2 opgivne navne</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 indeholder konti, der bryder denne versions regler, oplyst for administratoren ved hvert login: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mere</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>En administrator kan ændre det på fanen Bruger / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Ingen administrator kan nu logge ind med brugerfilen: afslut programmet; dets næste start fortæller, hvordan en sikkerhedskopis brugerfil sættes på plads.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Kontoen %1 udløb %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Kontoen %1 er inaktiv.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>kontoudløb %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>medarbejdernummer %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>fornavn %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>dets navne beholdes som opgivet: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>efternavn %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>der ville ikke være nogen aktiv administrator tilbage</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>ingen administrator kan logge ind med den (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>ingen administrator kunne logge ind efter %1, mens brugeren %2 kan indtil %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>fornyelse af adgangskode %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>administratoren %1 udløb %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>administratoren %1 har intet kontoudløb</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>administratoren %1 har ingen adgangskode, som login kan kontrollere</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>administratoren %1 er inaktiv</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>brugerfilen ville indeholde %1 poster, flere end de %2, den kan rumme</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>låses op af %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Der er ingen brugerfil %1, og den kan ikke oprettes der: ingen kan logge ind, før det er muligt.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Ny adgangskode til bruger/admin.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Den nye adgangskode skal have mindst 6 tegn, et ciffer og et stort bogstav.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>Den gamle adgangskode er forkert.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Ny adgangskode til bruger/admin.
Der er endnu ingen gammel adgangskode: indtast den nye to gange.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Bruger/admin-login</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Næste forsøg er muligt om %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Dit forsøg kontrolleres da.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Ny kPod-fil...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Ingen loggerdatafil at opgradere.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>Den tilsluttede logger er ikke en boks-logger.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>Loggeren har ingen kommandofil %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Kommandoen til firmwareopdatering kan ikke sendes til loggeren.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Skrivning af firmwaren til loggeren mislykkedes: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Kommandoerne til firmwareinstallation kan ikke sendes til loggeren.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 indeholder intet firmwareimage til hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Ingen loggerdatafil at opgradere.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>Den tilsluttede logger er ikke en LCD-logger med én sensor.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware til hardwareversion %1 passer ikke til denne logger (hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Loggerdatafilen %1 har ingen firmwarefil ved siden af sig.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Kommandoen til firmwareopdatering kan ikke sendes til loggeren.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;t&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Loggerens indhold for fugt:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Loggerens indhold for temperatur:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 indeholder intet firmwareimage til hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Ingen loggerdatafil at opgradere.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>Den tilsluttede logger er ikke en LCD-logger med flere sensorer.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware til hardwareversion %1 passer ikke til denne logger (hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Loggerdatafilen %1 har ingen firmwarefil ved siden af sig.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Kommandoen til firmwareopdatering kan ikke sendes til loggeren.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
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
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maks. temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Min. temperatur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kin. temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maks. fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gns. fugtighed:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;t&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Loggerens indhold for fugt:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Loggerens indhold for temperatur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Loggerens indhold for omgivelser:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omgiv. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ikke flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 indeholder intet firmwareimage til hardwareversion %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Ingen loggerdatafil at opgradere.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>Den tilsluttede logger er ikke en flergangslogger.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware til hardwareversion %1 passer ikke til denne logger (hardwareversion %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Loggerdatafilen %1 har ingen firmwarefil ved siden af sig.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>Loggeren har ingen firmwarefil %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Kommandoen til firmwareopdatering kan ikke sendes til loggeren.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Skrivning af firmwaren til loggeren mislykkedes: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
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
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maks. temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Min. temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kin. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maks. fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gns. fugtighed:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;t&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Intet program på denne computer kunne åbne denne fil:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Ingen webbrowser på denne computer kunne åbne denne adresse:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Skrivning af firmwaredel %1 af %2 til loggeren mislykkedes: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Den midlertidige firmwarefil kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Kopiering af firmwaren til loggeren mislykkedes: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Firmwaren kan ikke skrives til loggeren: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>enhver konto (dens rettigheder lader andre skrive)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>dens ejer %1, som ikke er i gruppen %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>kontiene i dens gruppe %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>kontoen %1 (en ACL-post)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>kontiene i gruppen %1 (en ACL-post)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>kontoen %1 (en standard-ACL-post, for hver fil der oprettes i den)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>kontiene i gruppen %1 (en standard-ACL-post, for hver fil der oprettes i den)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>kontiene i gruppen %1, som de filer programmet opretter der ville få (mappen er ikke set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>enhver, der kunne have lagt %1 der, på vejen dertil</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>enhver, som dens ACL lader skrive (den kunne ikke læses: du må ikke åbne den)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Den ligger på et netværksdrev (CIFS), hvis ejere og rettigheder kommer af, hvordan det er monteret: montér det med indstillingerne gid=%1,file_mode=0660,dir_mode=0770 og uid= en konto i den gruppe, eller angiv en anden fjernsti.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Den ligger på en NFS-eksport, hvis ejere kommer fra serveren: hvor eksporten slår alle ejere sammen (all_squash), tilhører hver fil den ene konto; eksportér den uden all_squash (root_squash bevarer hver kontos egne filer).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>gruppe-id %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>Brugermappen %1 kan skrives af konti uden for dens gruppe %2: %3. Programmet gemmer intet af sit eget der.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Angiv en anden fjernsti, som kun går gennem mapper tilhørende root og gruppens konti.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Luk den for dem (%1), eller angiv en anden fjernsti.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 tilhører %2, og konti uden for dens mappes gruppe %3 kan skrive i den: %4. Den blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Se hvad den indeholder; luk den så for dem, eller fjern den (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 er ikke en almindelig fil (en mappe, en enhed eller en pipe): Den blev ikke læst.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 er større, end en fil af denne type kan være: Den blev ikke læst.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 blev ikke læst: vejen dertil går gennem %2, et link fra en anden konto i en mappe, der hverken tilhører dig eller den konto, og det blev ikke fulgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 blev ikke læst: vejen dertil går gennem %2, et link fra en anden konto i en mappe, som andre kan skrive i, og det blev ikke fulgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 blev ikke læst: vejen dertil går gennem %2, et link fra en anden konto, nået gennem %3, som en anden end dig eller root kan have lagt der, og det blev ikke fulgt.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 blev ikke læst: vejen dertil går gennem %2, et link med et andet navn i en mappe, som andre kan skrive i, og som enhver, der kan skrive der, kan have givet det; linket blev ikke fulgt.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 blev til et link, mens den blev åbnet (et andet program eller en anden konto lagde det der): Den blev ikke læst. Åbn den igen.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 kan ikke skrives, så intet på loggeren blev ændret</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Allerede ændret på loggeren: %2. Loggeren skal konfigureres igen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Intet blev flettet: temperatur- og fugtmapperne indeholder ingen optagelser, der passer sammen.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>Ændringen blev ikke gemt.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>Brugeren %1 er blevet ændret et andet sted; listen læses igen.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>Brugermappen %1 er en fil, ikke en mappe: brugere, adgangskoder og revisionssporet kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Der kan ikke skrives i brugermappen %1: brugere, adgangskoder og revisionssporet kan ikke gemmes.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Denne hjemmesti er en fil, ikke en mappe: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Poster i revisionssporet kunne hverken skrives eller gemmes til senere: %1 poster går tabt.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Næste kalibrering:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset fugt.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Opdatér kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Antal nulstillinger</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Ekstra høj</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Ekstra lav</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Sammenhængende</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Samlet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Manuel nulstilling af alarmer</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiveret</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatisk starttid</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatisk stoptid</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manuel start med forsinkelse</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Automatisk start ved temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED efter behov</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altid tændt</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart aktiveret</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Registreringsvarighed</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Målinterval</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nøjagtighedserklæring</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX aktiveret</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tilføj / redigér tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Revurdering</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Gem og opdatér data</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Ingen forespørgsel</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / administrator</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-ID:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Adgangsk. udløber (dage):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionssporet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Timeout før logout (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionssti</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og tid &lt;60 s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbelttjek</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiveret</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (min/maks, T/F)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kontrollér antal nulstillinger</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra server</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Gem VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. antal målinger</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Forøg beskr.-nr.</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-position</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Række:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfigurér loggeren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktiv just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, angiv &amp; konfigurér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Antal punkter:</translation>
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
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synk.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synkronisér reference- og loggerkurver</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Som efterladt</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Start kalibreringsprocessen</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Som fundet</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Første kalibrering</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F.ref.-fil:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-sti:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T.ref.-fil:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>xTD-sti:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Antal punkter:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagtighed +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Fugt. Tmin/Tmaks</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beregn</translation>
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
        <translation>Kammeropslagstabel</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenceplacering</translation>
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
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Tilslut loggeren igen for at opdatere dataene.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Sæt loggeren i administratortilstand.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Sæt loggeren i brugertilstand.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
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
        <translation>Flet</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Fugt.-sti:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-sti:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Endelig sti:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Erklæring fra VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklæring for batch</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Læs CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synk. tid</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Varmerapport</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Opdatér VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Søg efter opgradering</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synk. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Revurdér</translation>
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
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>fejlfinding</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Opret ny v7Lcd-fil</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Opret ny q8-fil</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Præferencer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Gem tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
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
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmér logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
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
        <translation>Opret ny v7-fil</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Angiv alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Angiv alle som første kalibrering</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Produktionsfane</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksportér batch til Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksportér batch som tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksportér batch som PDF</translation>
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
        <translation>Sikkerhedskopi af bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gendan bruger / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Angiv alle som fundet</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Nulstil alle som fundet</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Angiv alle som efterladt</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Nulstil alle som efterladt</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>Adgangskode i administratortilstand har ingen begrænsning.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>Næste kalibreringsdato fra serveren er ingen dato: loggeren blev ikke konfigureret.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Hent kalibreringsdatoer: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Der kan ikke anmodes om en kalibreringsfil for dette serienummer: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Kalibreringsfilen fra serveren indeholder ingen sensor.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Kalibreringsfilen fra serveren er ikke til %1: afvist.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Kalibreringsfilen fra serveren kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Kalibreringsfilen fra serveren er afvist: en koefficient er ikke et tal (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Kalibreringsfilen kan ikke læses: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Kalibreringsfilen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nye kalibreringskoefficienter overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Kalibreringskoefficienterne fra serveren blev ikke angivet: den aktuelle registrering er ikke fra en boks-logger.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Kalibreringskoefficienterne fra serveren blev ikke angivet: de er ikke til sensoren i %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Du har ikke tilladelse til at konfigurere loggere.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Intet blev flettet: angiv først %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Kalibrering ikke angivet: en koefficient er ikke et tal, som loggeren kan rumme (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Angiv kalibrering i loggeren: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Ryd kalibrering i loggeren: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startindstilling(er), der kan indtræffe efter den automatiske stoptid, som afslutter registreringen.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Kommandoen kunne ikke skrives til loggeren: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Stopkommandoen blev sendt til loggeren %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Startkommandoen blev sendt til loggeren %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>Loggeren %1 blev ikke konfigureret: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Alarmniveauerne for %1 står i forkert rækkefølge: %2 (%3) skal ligge over %4 (%5). Intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>Optagelsen fra %1 blev gemt, før loggeren blev konfigureret: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Optagelsen fra %1 kunne ikke gemmes i %2. Loggeren blev ikke konfigureret, så dens optagelse ikke går tabt.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Autostart-tidspunktet er passeret.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Autostop-tidspunktet er passeret.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfigurér logger: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>registreringen har ingen driver</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>loggerens PDF-skabelon kunne ikke skrives</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>felterne i loggerens PDF-skabelon blev ikke fundet</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>urkommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>loggerens PDF kunne ikke kopieres til drevet</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>datafilens header kunne ikke skrives</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>slukkommandoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>en kommando kunne ikke skrives til loggeren</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Den valgte skabelon passer ikke til den aktuelle enhed: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Ikke skrevet: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiér graf til udklipsholder.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Gem først registreringen %1 på computeren: dens kommentar gemmes i registreringsfilen.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Kommentaren kunne ikke skrives til %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Dette program har gemt %1 på ny, siden denne registrering blev åbnet fra den. Åbn filen igen for at ændre den.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Noterne kunne ikke skrives til %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Noterne til %1 gemmes med registreringen, indtil den bliver gemt.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Kommentarerne til %1 var ikke i nogen fil: Optagelsen blev gemt med dem i %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Kommentarerne til %1 var ikke i nogen fil og kunne ikke gemmes: De er kasseret.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Noterne tilføjet %1 er ikke i nogen fil: når registreringen lukkes, går de tabt. Luk den alligevel?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Kommentaren skrevet til %1 blev gemt i %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Kommentaren skrevet til %1 kunne ikke gemmes i %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Kommentaren skrevet til %1 er kasseret.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>Registreringen er ikke i nogen fil på computeren.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Noterne tilføjet %1 er ikke i nogen fil: når alle registreringer lukkes, går de tabt. Luk dem alligevel?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Flet: %1 af %2 registreringer kunne ikke flettes.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Sti til temperaturlogger</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Sti til fugtighedslogger</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Sti til endelig fletning</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Denne fil er ikke et gyldigt hukommelsesdump fra en logger: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Det konverterede hukommelsesdump af %1 kan ikke læses</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kan ikke skrives</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Denne fil kunne ikke åbnes som en registrering: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Denne skabelon kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Kun en administrator kan angive skabelonens adgangskode.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Registreringsfilen kunne ikke læses: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Starttidspunkt: formatet er %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Der kan ikke dannes et filnavn for %1: det ville komme uden for hjemmemappen.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Filer af denne type kan ikke gemmes: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 har endnu ingen fil: sprunget over.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Kun en bruger med tilladelse til at konfigurere loggere kan vælge en skabelon.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Skabelonfilen kan ikke læses: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Klar: Tilslut en %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Klar: Tilslut en logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Vælg en skabelon</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmesti findes ikke: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Adgangskoden blev ikke angivet: registreringen %1 blev lukket.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>Loggeren blev frakoblet, mens vinduet var åbent: intet blev ændret.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>En anden registrering blev imens den aktuelle: intet blev ændret.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl loggeren: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Stoppet, klar til genstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>i forsinkelse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fil)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Der findes ingen brugerfil %1.
Skal den oprettes med den indbyggede administrator?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Brugerfilen %1 kan ikke skrives. Programmet afsluttes.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (nr. %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Revisionssporet kan ikke skrives til %1. Posterne bevares og skrives, så snart det er muligt.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationssti til sikkerhedskopi</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sikkerhedskopi udført.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gennemført</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopi mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Gendannelsessti</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Gendannelse udført.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gennemført
Genstart programmet...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Gendannelse mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dette brugernavn er optaget: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Fjern de %1 deaktiverede brugere permanent?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Skift timeout: %1 min</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Sti til loggerkalibrering</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Sti til PDF-kalibreringsrapporter</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; er ikke et tal: værdien bevares.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; er ikke et antal punkter (1 eller flere): værdien bevares.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1; de gemte indstillinger er uændrede.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Kalibreringscertifikatet blev ikke skrevet: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Kalibreringsfilen blev ikke skrevet: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; er ikke ét tal: intet blev gemt. Skriv decimaltegnet som &quot;.&quot;, uden tusindtalsseparatorer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; er ikke ét tal: intet blev gemt. Skriv decimaltegnet som &quot;.&quot; eller &quot;%2&quot;, uden tusindtalsseparatorer.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Kun en administrator kan åbne præferencerne.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>Produktionen blev slået fra ved log ud.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Kun en administrator kan sikkerhedskopiere eller gendanne brugermappen.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Kun en bruger med konfigurationsrettighed kan køre produktionen.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Kun en bruger med konfigurationsrettighed kan opgradere firmware.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Ukendt brugernavn eller forkert adgangskode.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Gendannet: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>intet</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>Revisionssporet indeholder mere end sikkerhedskopien og blev bevaret uændret: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Genstart programmet...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>Grafens kurve og baggrund var begge sorte: grafens farver er sat tilbage til standardværdierne. De øvrige indstillinger er uændrede.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Kalibreringsfilen fra serveren blev ikke overtaget: ingen registrering er aktuel.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Kalibrering ikke sat: den aktuelle registrering tilhører ingen logger.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Certifikatets skabelon placerer tekster oven på hinanden: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>Skrivningen til loggeren er stadig i gang: registreringen lukkes, når den er afsluttet.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>Skrivningen til loggeren er stadig i gang: alle registreringer lukkes, når den er afsluttet.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>Skrivningen til loggeren er stadig i gang: åbn eller opret registreringen igen, når den er afsluttet.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Revisionssporet kan ikke skrives til %1, og posterne kan heller ikke gemmes på disken: de går tabt, hvis programmet afsluttes, før det kan skrives.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: Loggeren kan ikke gemme tegnene %3.
Intet blev skrevet til loggeren.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Revisionssporets poster, der venter på at blive skrevet: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Revisionssporets poster, der venter på at blive skrevet: %1 (flere kan ikke gemmes på disken)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Kalibreringsrapport: vælg optagelsen fra den logger, hvis certifikat ønskes.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Kalibreringsrapporten lukker alle åbne optagelser og åbner optagelserne i mappen %1.
Fortsæt?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Antallet af punkter er ikke angivet endnu: skriv 1 eller flere, eller tryk på &quot;%1&quot; for rapportens standardværdier.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Dit navn &quot;%1&quot;: loggeren kan ikke gemme bogstaverne %2. Den gemmer &quot;%3&quot; som navnet på den, der konfigurerede den.
Konfigurer loggeren med dette navn?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>Loggeren %1 blev ikke konfigureret: intet blev skrevet til den.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>Loggeren gemmer en adgangskode på højst 16 byte: denne fylder %1, da bogstaver uden for A til Z hver fylder to eller flere byte. Adgangskoden blev ikke ændret.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Tilsluttet logger: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Optagelsesfil: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Afvist: din kontos rettigheder tillader ikke dette.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Medarbejdernummer %1 tilhører %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Gendannelse annulleret</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: Åbn eller vælg først optagelsen af kalibreringskørslen.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Kalibreringsrapporten er slået fra: sæt flueben i &quot;%1&quot; for at finde sætpunkterne og beregne.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Filer kan ikke åbnes nu.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Navnet %1 læses som brugeren %2s navn: ændringen gemmes ikke.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Navnet %1 indeholder et tegn, der ikke vises (%2): ændringen gemmes ikke.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Brugere, adgangskoder og revisionssporet kan ikke gemmes der.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 indeholder en anden registrering. At erstatte den erstatter dens målinger, dens kommentar og dens %2 noter med dem fra %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Dens kommentar: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Erstat den?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 er skrivebeskyttet: den blev ikke ændret.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Ikke gemt: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Brugerfilen indeholder konti, der bryder reglerne i denne version (en ældre version gemte dem). De virker som før. Ret dem på fanen Bruger / administrator: giv et andet navn, eller fjern kontoen; en ændring, der beholder eller giver et navn, som bryder en regel, gemmes ikke.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom til skærmen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Vis forklaringer</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Gem graf som billede</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Sæt grafens område til temperatur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Sæt grafens område til fugtigheds-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Sæt rapportens start</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Sæt rapportens slut</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Int. fugt.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Int. lys</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Omgiv. T.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Programmet afsluttes. Fjernstien er indstillingen filePathUA i %1 (modeRemoteFilePathUA=0 der bruger i stedet denne kontos egen brugermappe).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Kommentaren skrevet til %1 kan ikke gemmes i nogen fil: lukning kasserer den. Luk alligevel?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Noterne til %1 er ikke i nogen fil, før registreringen gemmes: en gendannelseskopi opbevarer dem imens.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Noterne til %1 er ikke i nogen fil, og din kontos rettigheder tillader ikke at gemme dem.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Noterne til %1 var ikke i nogen fil og kunne ikke gemmes: en gendannelseskopi opbevarer dem, og næste start lægger dem i en fil.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Det, der blev tilføjet %1, er ikke i nogen fil, og dets gendannelseskopi kunne ikke skrives.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Da programmet sluttede %1, kunne det ikke vise nogen, hvad det gjorde: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>En gendannelseskopi af det, der blev tilføjet %1 i %2s session, blev fundet: den kontos rettigheder tillader ikke at gemme den, så den blev kasseret.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>En gendannelseskopi opbevarer det, der blev tilføjet %1 i %2s session, og der kunne ikke navngives nogen fil til det: den bliver i %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>En gendannelseskopi opbevarer det, der blev tilføjet %1 i %2s session: det kunne ikke lægges i %3 og bliver i %4 til næste start.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>En gendannelseskopi opbevarede kommentaren og noterne tilføjet %1 i %2s session (%3): de er nu i %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>En gendannelseskopi opbevarede kommentaren skrevet til %1 i %2s session (%3): den er nu i %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>En gendannelseskopi opbevarede noterne tilføjet %1 i %2s session (%3): de er nu i %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Det, der tidligere blev tilføjet %1, opbevares i en gendannelseskopi: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Det, der tidligere blev tilføjet %1, vises igen: %2 indeholder det.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Det, der tidligere blev tilføjet %1, er i %2: åbn den for at se det.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>En graf med flere registreringer gemmer ingen noter: intet blev tilføjet. Vis én registrering alene for at tilføje noter til den.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>Registreringen af %1 kan ikke gemme noter (kun registreringer fra LCD-loggere med flere sensorer kan): intet blev tilføjet.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Afvist: din kontos rettigheder tillader ikke at gemme, og en note opbevares kun i registreringens fil: intet blev tilføjet.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>Registreringen af %1 blev hentet og føjet til listen: den vises, så snart du har afsluttet det, du skriver.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: ændringen gemmes ikke.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>sikkerhedskopimappe</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Brugerfilen %1 tages ikke i brug. Den efterlades som den er, og programmet afsluttes.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>For at starte igen skal en sikkerhedskopis brugerfil sættes på plads manuelt: flyt denne fil til side (gem den til den, der undersøger sagen), og kopiér filen &quot;ua.bin&quot; fra en sikkerhedskopimappe af brugermappen til %1, for eksempel:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Uden sikkerhedskopi flyttes kun filen til side: næste start laver en brugerfil med kun den indbyggede administrator (tom adgangskode) og skriver det i revisionssporet.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 er et link, ikke en fil i mappen: den blev ikke læst.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 ligger i den mappe, hvor programmet gemmer sine brugere, revisionsspor eller indstillinger. Intet blev skrevet der; vælg et andet sted.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 er en fil, som programmet læser igen (en kalibreringsfil eller produktionsloggen). Intet blev skrevet der; vælg et andet navn.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maks. temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Min. temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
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
        <translation>Gns.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Maks.F.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.F.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Gns.F.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>Maks.L.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>Min.L.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>Gns.L.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Antal målinger:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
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
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kin. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive bogmærker:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid inden for grænser:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Denne hjemmesti er en fil, ikke en mappe: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Dens mappe er en fil.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Mappen findes ikke.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Der er ikke mere plads på disken.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Filen ville blive større, end systemet tillader.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Der er ikke ret til at skrive der: mappen eller disken er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>En mappe har dette navn.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Systemet siger: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Denne hjemmesti findes ikke: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Filen kunne ikke gemmes: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Den midlertidige fil %1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>ingen privat midlertidig mappe</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Den midlertidige fil %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Teksten blev ikke læst: programmets egen kopi i hukommelsen, som det læser via /proc/self/fd, kunne ikke oprettes eller nås (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>serverens svar er ugyldigt (komprimeret, hvilket ikke blev bedt om)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>serverens svar er større end %1 byte</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>intet fuldstændigt svar fra serveren inden for %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>der er ikke angivet nogen leverandørserver</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>intet svar fra serveren (timeout)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>serveren svarede HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>serverens svar er fejlbehæftet (en hoved- eller chunk-linje er for lang, eller opdelingen er defekt)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>forespørgslen kunne ikke startes</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 er ikke en almindelig fil, der tilhører programmet (et link, en specialfil, en fil med et andet navn eller en anden kontos fil): den blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 er større, end en fil af sin art kan være: den blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>Mappen %1 er et link til en anden mappe: %2 blev hverken læst eller skrevet der.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>Mappen %1 er ikke den brugermappe, programmet startede med (dens share eller drev er måske ikke tilgængeligt, eller en anden mappe er sat i dens sted): %2 blev hverken læst eller skrevet der.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Brugerfilen %1 mangler i brugermappen %2: %3 blev hverken læst eller skrevet der.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 skrives lige nu af et andet vindue, program eller konto: den blev ikke skrevet nu. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 er ikke en låsefil fra programmet selv (der står et link, en specialfil, en mappe eller en anden kontos fil): %2 kan ikke skrives, før den er fjernet. Fjern den, eller bed ejeren af mappen om det.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 er ikke en lås fra programmet, og intet vindue holder den: %2 kan ikke skrives, før den er fjernet. Fjern den, eller bed mappens ejer om at gøre det.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Vejen til %1 går gennem %2, et link fra en anden konto i en mappe, der hverken tilhører dig eller den konto: linket blev ikke fulgt, og filen blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Vejen til %1 går gennem %2, et link fra en anden konto i en mappe, som andre kan skrive i: linket blev ikke fulgt, og filen blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Vejen til %1 går gennem %2, et link fra en anden konto, nået gennem %3, som en anden end dig eller root kan have lagt der: linket blev ikke fulgt, og filen blev hverken læst eller skrevet.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 blev ikke læst: programmets egen kopi af teksten i hukommelsen, som det læser via /proc/self/fd, kunne ikke oprettes eller nås (%2). Selve filen er uændret.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 er en lås efterladt af %2: programmet, der holdt den, kører ikke længere, og du må ikke fjerne den fra mappen. %3 kan ikke skrives, før den er fjernet: bed ejeren eller en administrator om at fjerne den.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 har et andet navn (et hårdt link, som en anden konto eller et andet program har lavet til den), hvorigennem den kan ændres ubemærket: den blev hverken læst eller skrevet. Kopiér den til en ny fil, og sæt kopien i dens sted; så ophører det andet navn.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Vejen til %1 går gennem %2, et link med et andet navn i en mappe, som andre kan skrive i, og som enhver, der kan skrive der, kan have givet det: linket blev ikke fulgt, og filen blev hverken læst eller skrevet.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 kunne ikke sættes på plads (%2): intet blev ændret.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>mappen blev flyttet eller erstattet under gendannelsen</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 kunne ikke sættes på plads (%2), og de allerede erstattede filer kunne ikke alle sættes tilbage: programmets næste start sætter dem tilbage.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>et link, en mappe eller en specialfil har dens navn</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>mappen blev flyttet eller erstattet, mens filerne blev skrevet</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Loggerdrevet %1 indeholder en uventet fil: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Loggerdrevet %1 indeholder en fil, der er større end loggerens hukommelse: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 er ikke en almindelig fil: et link, en pipe eller en enhed har dette navn. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 er et link fra en anden konto i en mappe, som andre kan skrive i: det blev ikke fulgt. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 er et link fra en anden konto, nået gennem %2, som en anden end dig eller root kan have lagt der: det blev ikke fulgt. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 er ikke længere den fil, der blev åbnet: den er siden blevet erstattet eller flyttet. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 blev oprettet af et andet program, mens denne fil blev gemt: den forbliver, som den er. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 er et link fra en anden konto i en mappe, der hverken tilhører dig eller den konto: det blev ikke fulgt. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 er et link med et andet navn i en mappe, som andre kan skrive i: enhver, der kan skrive der, kan have givet det dette navn, så det blev ikke fulgt. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 har et andet navn (et hårdt link til den et andet sted), hvorigennem den kan ændres ubemærket: intet blev skrevet. Kopiér den til en ny fil i dens sted, så det andet navn ophører, eller skriv under et andet navn.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 tilhører en anden konto (%2): intet blev skrevet. Gem under et andet navn, eller bed %2 om at fjerne den.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 bevares: filen indeholder det, som denne registrering mangler.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Kommentaren og noterne fra %1 overføres.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Kommentaren fra %1 overføres.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Noterne fra %1 overføres.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Ikke gemt igen: %1 indeholder allerede denne registrering.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Intet blev skrevet til %1: det, der ville erstatte den, mangler målinger, som den indeholder.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 er en anden kontos mappe, eller en mappe, der ikke kunne lukkes for andre: programmet gemmer intet af sit eget der. Vælg en anden mappe, eller få dens ejer til at give den til dig.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 er et link, eller vejen dertil går gennem et link, som programmet ikke følger: programmet gemmer intet af sit eget der. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 kunne ikke gøres til din egen mappe (%2): programmet gemmer intet af sit eget der.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Ændringer af registreringer, som programmets afslutning afbrød, før deres poster blev skrevet: %1. Revisionssporet siger nu, hvordan hver endte.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Beskadigede poster i registreringsjournalen blev lagt til side i %1: revisionssporet nævner dem.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 blev ikke ændret: dens post i revisionssporet kunne ikke først gemmes på disken.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>den tilhører en anden konto (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>den er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Gemt: %1 (%2 kunne ikke erstattes: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>bruger-id %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 blev ændret, mens den blev skrevet (et andet vindue, program eller en anden konto erstattede eller flyttede den eller dens mappe): intet blev skrevet. Prøv igen.</translation>
    </message>
</context>
</TS>
