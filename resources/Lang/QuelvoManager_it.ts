<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALLARME</translation>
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
        <translation>%1 è un collegamento, un file o la cartella di un altro account: le voci dell&apos;audit trail che non possono essere scritte non vi vengono conservate.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[byte danneggiati: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[i primi %1 byte di questo giorno non sono mostrati: il giorno è troppo grande per essere mostrato per intero]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>dal byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>una riga che non è l&apos;intestazione di una voce</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>un messaggio con caratteri che nessuna voce contiene</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>un messaggio che si legge come l&apos;intestazione di una voce</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>una voce non terminata da una riga vuota</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>una riga più lunga di quella di qualsiasi voce</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>una voce non intera</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome applicazione</translation>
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
&lt;li&gt;Preferenze: profili di configurazione esportati in un file JSON e importati da esso.&lt;/li&gt;
&lt;li&gt;Preferenze: intervalli X e Y manuali del grafico del PDF del data logger.&lt;/li&gt;
&lt;li&gt;Temi del grafico Bianco, Grigio e Scuro.&lt;/li&gt;
&lt;li&gt;Fuso orario del data logger ricavato dalla località scelta, con ora legale.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Sviluppato dal team software di %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>il numero di punti non consente l&apos;interpolazione.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>alcuni punti hanno lo stesso valore di riferimento, quindi non determinano tutti i coefficienti.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>il calcolo non è riuscito (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>un coefficiente non è un numero finito.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>alcuni punti hanno lo stesso valore di riferimento, quindi non determinano la pendenza.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Interpolazione della temperatura non eseguita: il file di taratura contiene meno dei suoi %1 punti; i coefficienti vengono mantenuti.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Interpolazione della temperatura non eseguita: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>una regolazione non è un numero finito.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Interpolazione dell&apos;umidità non eseguita: il file di taratura contiene meno dei suoi %1 punti; i coefficienti vengono mantenuti.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Interpolazione dell&apos;umidità non eseguita: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Errore del data logger (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Errore del data logger (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Errore di tendenza (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Errore di tendenza (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Errore dopo la regolazione (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Errore dopo la regolazione (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendenza dopo la regolazione (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendenza dopo la regolazione (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Umidità (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Errore (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Errore (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: impossibile aprire il file di riferimento</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>meno di quattro campi</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>data e ora mancanti</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>data o ora impossibile</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>il valore non è un numero</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n riga saltata, prima: riga %2 (%3)</numerusform>
            <numerusform>%1: %n righe saltate, prima: riga %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Int. </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Est. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> delta:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Avvio della procedura automatica CalCert...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Selezione del data logger:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Segna &quot;come trovato&quot;:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Segna &quot;come lasciato&quot;:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Applica regolazione:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Verifica risultati:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Crea rapporto CalCert:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: la dimensione del testo %2 è fuori dall&apos;intervallo da 1 a 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>L&apos;immagine del certificato %1 non esiste.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>L&apos;immagine del certificato %1 non è un file JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Riga %1 del modello di certificato &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>L&apos;ultima riga posizionata del modello di certificato</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Il modello di certificato %1 non esiste.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Impossibile creare il documento del certificato.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Impossibile scrivere il documento del certificato (errore libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Impossibile salvare il certificato come %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Il documento del certificato ha restituito l&apos;errore libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Come trovato</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Come lasciato</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>T riferimento</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Lettura T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Lettura T.amb.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>UR riferimento</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Lettura UR</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Criterio di accettazione</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file dei setpoint %1: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Impossibile scrivere il file della tabella di taratura %1.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file della tabella di taratura %1: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>La riga %1 del modello di certificato &quot;%2&quot; si sovrappone alla riga %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>La riga %1 del modello di certificato &quot;%2&quot; si sovrappone a una tabella del certificato.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>L&apos;immagine del certificato %1 non può essere posizionata in %2, %3 con la scala %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>il server ha inviato un file vuoto</translation>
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
        <translation>Le impostazioni memorizzate sono danneggiate e sono state lasciate come erano.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>I profili sono stati modificati altrove; vengono riletti.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>I pulsanti dei modelli sono stati modificati altrove; vengono riletti.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>La cartella condivisa %1 non è raggiungibile.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Non è stato scelto alcun file firmware.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo di data logger:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuovo file firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nuova versione firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aggiornamento firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Nessun data logger da aggiornare.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>Il registratore non ha un numero di serie: non potrebbe essere ritrovato dopo la modalità di aggiornamento. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Il file firmware %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 è il firmware di un altro modello di data logger.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Impossibile convertire il file firmware %1.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 contiene firmware per la versione hardware %2; questo data logger ha la versione hardware %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attendere il riavvio del data logger...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Prepara aggiornamento firmware</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Impossibile scrivere il file di backup %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Carica firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Riavvia data logger</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Impossibile portare il data logger in modalità di aggiornamento; il backup è conservato in %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Caricamento firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Impossibile scrivere il comando dell&apos;orologio.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Caricamento del firmware non riuscito: %1 Il backup è conservato in %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Riconfigurazione del data logger...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>Il data logger si è ripresentato come un altro modello; la sua configurazione non è stata riscritta. Il backup è conservato in %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Impossibile rileggere il file di backup %1.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>Il data logger è stato scollegato prima che la configurazione fosse riscritta; il backup è conservato in %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>i campi del modello PDF del data logger non sono stati trovati</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>impossibile scrivere il comando dell&apos;orologio</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>impossibile scrivere l&apos;intestazione del file dati</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>impossibile copiare il PDF del data logger sul volume</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>impossibile scrivere il comando</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>la registrazione non ha un driver</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Impossibile riscrivere la configurazione: %1. Il backup è conservato in %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aggiornamento completato...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Solo un utente con il diritto di configurazione può aggiornare il firmware.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Il file firmware %1 non termina con &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Impossibile leggere il file firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Il file firmware %1 non termina con il record finale.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>La riga %1 del file firmware %2 non è un record HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>La riga %1 del file firmware %2 ha un checksum errato.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 non è un&apos;immagine firmware per questo data logger: %2 byte invece di %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>L&apos;immagine firmware %1 è danneggiata: checksum %2 invece di %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 non è un file firmware &quot;.hex&quot; né &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Impossibile scrivere l&apos;immagine firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Impossibile leggere l&apos;immagine del firmware %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>La pagina iniziale di %1 non è raggiungibile</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Impossibile caricare la pagina %1. Verificare la connessione a Internet di questo computer, quindi riprovare.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Si assicuri di scegliere il fuso orario locale corretto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Per cambiare il fuso orario, vada in &quot;Preferenze&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Solo un amministratore può cambiare il fuso orario in &quot;Preferenze&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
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
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N. registrazioni</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Avvio / arresto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opzioni LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterna temp./umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / temp. piccola</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostra temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Intervalli PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Imposta max / min</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato possibile leggerlo. Non viene usato.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato possibile leggerlo. È stato conservato come %2 e non viene usato.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Ricarica data logger: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Nome del file firmware rifiutato: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>L&apos;elenco firmware sul server non indica alcun file valido.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Impossibile ottenere i coefficienti di taratura dal server: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Aggiornamento del certificato di taratura non riuscito: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>File di taratura non trovato sul server.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Impossibile ottenere il file di taratura dal server: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Impossibile ottenere l&apos;elenco firmware dal server: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informazioni di aggiornamento non trovate sul server:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>I coefficienti di taratura del server non corrispondono a questo data logger.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Sono stati scaricati nuovi coefficienti di taratura, che verranno trasferiti nell&apos;uKeg alla prossima configurazione.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nuova data di taratura è: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La data di scadenza della taratura è: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrizione del certificato di taratura aggiornata:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Date del certificato di taratura aggiornate:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Impossibile scrivere il file firmware: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Impossibile scaricare il file firmware: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>È disponibile questa nuova versione: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Installare questo aggiornamento?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Questa applicazione è aggiornata: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>File salvati correttamente:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Il file dati %1 è danneggiato: la sua intestazione non è di questo modello di data logger. Il data logger non è stato scaricato.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Impossibile leggere il file dati %1. Il data logger non è stato scaricato.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>Il data logger è stato rimosso prima che il file dati %1 fosse letto. Non è stato scaricato nulla.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Il file di calibrazione di %1 non è stato acquisito: ora è selezionata un&apos;altra registrazione.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>L&apos;esportazione contiene solo le registrazioni del modello di %1. Esclusi: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Il file di dati %1 è più corto della sua intestazione, forse è ancora in scrittura: sarà letto di nuovo. Non è stato ancora scaricato nulla.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Il rapporto multi-logger contiene solo le registrazioni degli LCD multisensore. Esclusi: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Il rapporto contiene solo la registrazione di %1. Esclusi: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Una modifica di una registrazione è stata interrotta dalla chiusura del programma: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>Il salvataggio automatico non ha potuto scrivere questi file di %1:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Inserire la nuova password</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Inserire di nuovo la nuova password</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Lunghezza massima della password: 16 caratteri</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Questo data logger / file è protetto da password.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Prossimo tentativo possibile tra %1 s.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EA</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie sensore:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapporto qualità                File creato il:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocollo termico Quelvo Virus      File creato:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>The old file %1 cannot be removed.</source>
        <translation>Impossibile rimuovere il vecchio file %1.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Nessun data logger LCD a sensore singolo per cui scrivere un modello.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>L&apos;intervallo del data logger da %1 a %2 è danneggiato: nessun modello scritto.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>La libreria PDF non riesce ad avviare un documento.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Non impostato</translation>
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
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Data logger multiuso</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Vers. software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viaggio imp.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo camp.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Avvio previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arresto previsto:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurato da:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurato il:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifiche e configurazione</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuori limiti</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stato allarmi/Statistiche</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra/sotto soglia)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Riepilogo / Statistiche       File creato il:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo nei limiti:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Scadenza taratura:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Questo uKeg, con un&apos;accuratezza di +/-0.5°C da -40°C a -10°C e di +/-0.3°C da -10°C a 80°C (+/-0.9°F da -40°F a 14°F, +/-0.6°F da 14°F a 176°F) e una risoluzione di 0.01°C (°F), è stato tarato in temperatura nella camera di taratura di Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Lcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Questo v7Lcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato tarato nella camera di taratura di Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Lo strumento di riferimento utilizzato è riferibile al National Institute of Standards and Technology. Strumento:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Impossibile scrivere il modello PDF del data logger %1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidità %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inizio ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fine ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durata ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N. data logger:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Massimo:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Minimo:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punti caldi e freddi</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punti alti e bassi</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Questo rapporto è stato generato con il seguente insieme di dati grezzi:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>File creato da:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Lcd ha un&apos;accuratezza di ±0.2°C da -40°C a +80°C e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Questo v7Lcd ha un&apos;accuratezza di ±0.3°C da -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Questo v7Lcd ha un&apos;accuratezza di ±0.3°C da -40°C a +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Questo v7Lcd ha un&apos;accuratezza di ±2.0%RH da 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Lo strumento di riferimento utilizzato è riferibile al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Monouso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./umid.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. est.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso temp./umid. int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Questo v7Lcd, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato provato nella camera climatica di Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Lcd ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. reg. raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Ora/data (gg/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N. letture</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>ora legale</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Questo v7Lcd, con un&apos;accuratezza di +/-0.2°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato tarato nella camera di taratura di Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Dichiarazione di accuratezza: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Mu, con un&apos;accuratezza tipica di temperatura di +/-0.2°C da -40°C a +80°C (da -40°F a +176°F), tempo di risposta (T63%) di 2 s e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Mu ha un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo v7Lcd, con un&apos;accuratezza tipica di umidità relativa di 1.8 %RH da 0 a 100%RH, tempo di risposta (T63%) di 4 s e una risoluzione di 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Questo v7Mu, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F), è stato tarato nella camera di taratura di Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7HT, con un&apos;accuratezza di +/-0.2°C da -40°C a +125°C (da -40°F a +257°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo v7MuH, con un&apos;accuratezza tipica di umidità relativa di 1.8 %RH da 0 a 100%RH, tempo di risposta (T63%) di 4 s e una risoluzione di 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo v7Mu, con un&apos;accuratezza di +/-0.3°C da -40°C a +80°C (+/-0.6°F da -40°F a +176°F) e una risoluzione di 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Esterno:</translation>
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
        <translation>Nessuna lettura: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luce interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura esterna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidità (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>In attesa del n. di serie dal codice a barre</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Arresto v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Arresto v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Arresto v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Salva VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva il PDF del data logger</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leggi sensore</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verifica versione</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verifica versione: ERRORE</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Ottieni le impostazioni di regolazione della taratura dal server</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>ERRORE: impossibile ottenere il file di taratura dal server: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRORE: file di taratura non trovato...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Ottieni date di taratura</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Spegni data logger</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>ERRORE di temperatura = %1°C
Questo data logger non è configurato!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRORE di temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>ERRORE di umidità = %1%
Questo data logger non è configurato!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRORE di umidità = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e ora del data logger=%1
errate: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Errore tipo di data logger. Modello=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carica modello: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configura data logger</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppia verifica...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>ERRORE: file di calibrazione non acquisito...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>Il limite di produzione &quot;%1&quot; non è un numero: reimpostare i limiti nella scheda Produzione.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>ERRORE: il numero di serie %1 non ha potuto essere salvato, quindi non è stato usato: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Cartella principale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crea sottocartella per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammgg)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome file dopo il separatore &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ora dell&apos;Est - Ontario e Québec - la maggior parte delle località&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Ora attuale nella località indicata:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separatore CSV di Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimale di Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia di attivazione TCM (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Ritardo pulsante di avvio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Suono attivo</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Disattiva aggiornamento autom.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al rilevamento di un data logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Cambia scheda</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Aggiungi data e ora al nome del file.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Salva VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica automatica</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Segnale acustico pulsante</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Segnale acustico allarme</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Colore / spessore / temi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Allarme molto alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Allarme molto basso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Adatta lo zoom allo schermo</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numero di serie (multi-collegamento)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stile linee</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stile riempito</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opzioni dati:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Aggiungi specifiche</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Aggiungi allarmi</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Aggiungi statistiche</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Aggiungi dati</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Senza colori</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Testo colorato</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Sfondo colorato</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multi-collegamento su data e ora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multi-collegamento dalla prima registrazione</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Colore / spessore PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalli X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervallo manuale</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Prendi intervallo dal grafico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inizio X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fine X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opzioni PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Aggiungi i dati nel PDF generato da questa applicazione</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Apri il PDF alla creazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modalità dati grezzi</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=regolata / T. est.=grezza</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forza LCD acceso</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Taratura &quot;come trovato&quot; (salva il file di taratura nel percorso dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / amministratore</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Percorso impostazioni utente / amministratore</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Percorso remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Indirizzo server CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nome utente FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Password FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifica profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>File modello:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Ora attuale nella località indicata: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Percorso di taratura</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Percorso utente / amministratore</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Salva profili</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Impossibile salvare i profili in %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Apri profili</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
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
        <translation>Predefinito</translation>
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
        <translation>T. interna</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. esterna</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% interna</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interni</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Allarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuori specifica extra alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Allarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuori specifica alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Allarme basso:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme basso:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuori specifica basso:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Allarme extra basso:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima dell&apos;allarme extra basso:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ritardo totale prima dell&apos;allarme extra basso:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuori specifica extra basso:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra/sotto soglia)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiplo:</translation>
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
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unità umid.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unità luce:</translation>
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
        <translation>Intervallo temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervallo umid.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Intervallo luce:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervallo camp.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Avvio previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arresto previsto:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durata registrazione:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza della taratura:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Taratura regolata:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifiche e configurazione</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. reg. raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In ritardo avvio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo entro le specifiche:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Scaricato il:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contatore totale:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Modello n.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modello n. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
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
        <translation>Il file degli utenti non può essere letto.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Utente: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Sei stato disconnesso: il tuo account è stato rimosso.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Sei stato disconnesso: il tuo account è stato disattivato.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Sei stato disconnesso: il tuo account è scaduto.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 contiene file che nessun backup scrive: %2. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 non contiene il file di controllo &quot;check.txt&quot;: non è un backup. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>I file di %1 superano quanto può contenere una cartella utenti: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>I file di %1 non corrispondono al suo file di controllo &quot;check.txt&quot;: il backup è danneggiato o è stato modificato. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 è in uso in un&apos;altra finestra e non è stato sostituito: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Gli accessi non riusciti non possono essere contati in %1: vengono contati in %2 su questo computer.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Un&apos;altra finestra, un altro programma o un altro account sta contando i tentativi non riusciti (%1): questo tentativo non è stato verificato. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Questo tentativo non è stato verificato: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>La cartella utenti %1 è stata spostata o sostituita durante il ripristino: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Impossibile aprire la cartella utenti %1 (%2): non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>Impossibile leggere %1 (%2): non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 è cambiato durante il ripristino: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>amministratore</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>visualizzazione</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>configurazione</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>nessun diritto</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>rimosso</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>account aggiunto: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>account rimosso: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>diritti %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>password sostituita</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>password precedente sostituita</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>account modificato: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>nessun account modificato</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 altre fino a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 non contiene alcun amministratore attivo che possa accedere: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Giorno ripristinato dalla cartella di backup %1: le voci dopo questa sono la sua copia lì</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Voci ripristinate dalla cartella di backup %1: le voci dopo questa provengono dalla sua copia lì</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 esteso dalla sua copia (%2 byte, SHA-256 %3) di %4 voci, dopo una voce che dice che sono state ripristinate: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Inizia il ripristino da %1 (parte %2 di %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Ripristino da %1 (parte %2 di %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Ripristino da %1: il programma è terminato dopo aver messo al loro posto i file e prima di scrivere questo: sono rimasti al loro posto, come li nomina la sua voce di intento</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>il file degli utenti che sostituisce non è leggibile</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 creato: %2 byte, %3 account, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 sostituito: %2 byte, %3 account, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 mantenuto così com&apos;è: contiene più della sua copia (%2 byte in più)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 mantenuto così com&apos;è: differisce dalla sua copia dal byte %2 (contiene %3 byte, la copia %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 aggiungerebbe a %2, che non termina con una voce intera: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 contiene ciò che nessuna voce del programma contiene, %2: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 creato dalla sua copia (%2 byte, %3 voci, SHA-256 %4), dopo una prima voce che dice che è stato ripristinato: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 sostituito dalla sua copia con gli stessi byte (%2 byte, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Inizia il ripristino da %1: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Il ripristino da %1 cambierebbe più di quanto una voce dell&apos;audit trail possa nominare: ripristinarlo in parti. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>La voce del ripristino nell&apos;audit trail non è stata conservata su disco: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Ripristino da %1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Ripristino interrotto dalla chiusura del programma: ciò che aveva messo al suo posto è stato rimesso com&apos;era (un giorno che ha ricevuto voci nel frattempo le conserva)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Ripristino da %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>non è stato ripristinato nulla</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Ripristino da %1 rifiutato: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 voci dell&apos;audit trail non hanno potuto essere conservate tra %2 e %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>termina prima del suo ultimo record</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>%1 byte seguono il suo ultimo record</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>il nome utente %1 appartiene a due account</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>il nome %1 dell&apos;utente %2 contiene un carattere che non si vede (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>il nome %1 dell&apos;utente %2 si legge come il nome %3 dell&apos;utente %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>il nome %1 dell&apos;utente %2 è stato dato prima all&apos;utente %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>nessun utente attivo ha il diritto di amministratore</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Viene rifiutato: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 è rifiutato come file degli utenti, %2: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 ha il nome di una cartella di ripristino del programma, ma nulla al suo interno mostra che il programma l&apos;abbia creata: è stata lasciata com&apos;è, con tutto ciò che contiene</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(parte %1 di %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>il record %1 (senza nome utente)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>l&apos;utente %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>la scadenza dell&apos;account di %1 ha il byte di specifica dell&apos;ora 0x%2, che questo programma non scrive</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>la scadenza dell&apos;account di %1 non contiene data e ora come le scrive questo programma (byte %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>una password</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>un numero di matricola</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>diritti</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>un account attivo</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 porta il nome di un record non ancora nominato, che questo programma non scrive mai</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>il record %1 del file non ha nome utente ma contiene %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>contiene record di account, non solo nomi abbandonati</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Impossibile scrivere la cronologia dei nomi %1: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>è rifiutata</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 è rifiutato come cronologia dei nomi, %2: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 contiene una cronologia dei nomi senza il suo file utenti: non è un backup. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 conserva %2 nomi abbandonati della cartella utenti oltre a quelli della sua copia</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 scritto con il file utenti: %2 nomi abbandonati</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 contiene account che violano le regole di questa versione, segnalati all&apos;amministratore a ogni accesso: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>altri %1</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Un amministratore può modificarlo nella scheda Utente / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Nessun amministratore può ora accedere con il file degli utenti: chiudere il programma; al prossimo avvio dirà come rimettere al suo posto il file degli utenti di un backup.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>L&apos;account %1 è scaduto alle %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>L&apos;account %1 non è attivo.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>scadenza dell&apos;account %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>numero dipendente %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>nome %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>i suoi nomi restano ceduti: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>cognome %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>non resterebbe alcun amministratore attivo</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>nessun amministratore può accedere con esso (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>nessun amministratore potrebbe accedere dopo %1, mentre l&apos;utente %2 può farlo fino a %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>rinnovo della password %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>l&apos;amministratore %1 è scaduto alle %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>l&apos;amministratore %1 non ha una scadenza dell&apos;account</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>l&apos;amministratore %1 non ha una password che l&apos;accesso possa verificare</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>l&apos;amministratore %1 non è attivo</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>il file degli utenti conterrebbe %1 record, più dei %2 che può contenere</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>sblocco da %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Non c&apos;è un file degli utenti %1 e non è possibile crearlo lì: nessuno può accedere finché non sarà possibile.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nuova password di amministrazione utenti.
Inserire la vecchia password e due volte la nuova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve avere almeno 6 caratteri, con almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>La nuova password richiede almeno 6 caratteri, una cifra e una lettera maiuscola.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>La vecchia password è errata.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nuova password di amministrazione utenti.
Non c&apos;è ancora una vecchia password: digiti due volte quella nuova.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Accesso amministrazione utenti</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Prossimo tentativo possibile tra %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Il tentativo verrà verificato allora.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Nuovo file kPod...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nessun file dati del data logger da aggiornare.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>Il data logger collegato non è un data logger a scatola.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>Il data logger non ha il file di comandi %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossibile inviare il comando di aggiornamento firmware al data logger.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Scrittura del firmware nel data logger non riuscita: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Impossibile inviare i comandi di installazione del firmware al data logger.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun altro viaggio disponibile.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 non contiene alcuna immagine firmware per la versione hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nessun file dati del data logger da aggiornare.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>Il data logger collegato non è un data logger LCD a sensore singolo.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Il firmware per la versione hardware %1 non è adatto a questo data logger (versione hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Il file dati del data logger %1 non ha alcun file firmware accanto.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossibile inviare il comando di aggiornamento firmware al data logger.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenuto del logger per l&apos;umidità:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenuto del logger per la temperatura:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun altro viaggio disponibile.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 non contiene alcuna immagine firmware per la versione hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nessun file dati del data logger da aggiornare.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>Il data logger collegato non è un data logger LCD multisensore.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Il firmware per la versione hardware %1 non è adatto a questo data logger (versione hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Il file dati del data logger %1 non ha alcun file firmware accanto.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossibile inviare il comando di aggiornamento firmware al data logger.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo nei limiti:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie sensore:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenuto del logger per l&apos;umidità:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenuto del logger per la temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenuto del logger per l&apos;ambiente:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun altro viaggio disponibile.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 non contiene alcuna immagine firmware per la versione hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nessun file dati del data logger da aggiornare.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>Il data logger collegato non è un data logger multiuso.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Il firmware per la versione hardware %1 non è adatto a questo data logger (versione hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Il file dati del data logger %1 non ha alcun file firmware accanto.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>Il data logger non ha il file firmware %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossibile inviare il comando di aggiornamento firmware al data logger.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Scrittura del firmware nel data logger non riuscita: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo nei limiti:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Nessun programma di questo computer è riuscito ad aprire questo file:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Nessun browser web di questo computer è riuscito ad aprire questo indirizzo:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Scrittura della parte %1 di %2 del firmware nel data logger non riuscita: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Impossibile scrivere il file firmware temporaneo: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Copia del firmware nel data logger non riuscita: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Il firmware non può essere scritto sul logger: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>qualsiasi account (i suoi permessi lasciano scrivere gli altri)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>il suo proprietario %1, che non è nel gruppo %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>gli account del suo gruppo %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>l&apos;account %1 (una voce ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>gli account del gruppo %1 (una voce ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>l&apos;account %1 (una voce ACL predefinita, per ogni file creato al suo interno)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>gli account del gruppo %1 (una voce ACL predefinita, per ogni file creato al suo interno)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>gli account del gruppo %1, che i file creati lì dal programma assumerebbero (la cartella non è set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>chiunque abbia potuto mettere %1 lì, lungo il percorso</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>chiunque la sua ACL lasci scrivere (non è stato possibile leggerla: non può aprirlo)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Si trova su una condivisione di rete (CIFS), i cui proprietari e permessi dipendono da come è montata: montarla con le opzioni gid=%1,file_mode=0660,dir_mode=0770 e uid= un account di quel gruppo, oppure impostare un altro percorso remoto.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Si trova su un export NFS, i cui proprietari vengono dal server: se l&apos;export riduce ogni proprietario a uno solo (all_squash), ogni file è di quell&apos;unico account; esportarlo senza all_squash (root_squash mantiene i file di ciascun account).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>ID gruppo %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>La cartella utenti %1 può essere scritta da account esterni al suo gruppo %2: %3. Il programma non vi conserva nulla di proprio.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Impostare un altro percorso remoto, raggiunto solo attraverso cartelle di root e degli account del gruppo.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Chiuderla a loro (%1), oppure impostare un altro percorso remoto.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 appartiene a %2, e account esterni al gruppo %3 della sua cartella possono scriverlo: %4. Non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Verificare che cosa contiene; poi chiuderlo a loro o rimuoverlo (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 non è un file normale (una cartella, un dispositivo o una pipe): non è stato letto.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 è più grande di quanto possa essere un file del suo tipo: non è stato letto.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 non è stato letto: il percorso che vi porta passa per %2, un collegamento di un altro account in una cartella che non appartiene né a te né a quell&apos;account, che non è stato seguito.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 non è stato letto: il percorso che vi porta passa per %2, un collegamento di un altro account in una cartella in cui altri possono scrivere, che non è stato seguito.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 non è stato letto: il percorso che vi porta passa per %2, un collegamento di un altro account raggiunto tramite %3, che qualcuno diverso da Lei o da root potrebbe aver messo lì; il collegamento non è stato seguito.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 non è stato letto: il percorso verso di esso passa per %2, un collegamento con un secondo nome in una cartella in cui altri possono scrivere, che chiunque possa scrivervi potrebbe avergli dato; il collegamento non è stato seguito.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 è diventato un collegamento mentre veniva aperto (un altro programma o account lo ha messo lì): non è stato letto. Aprirlo di nuovo.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 non può essere scritto, quindi sul logger non è stato modificato nulla</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Già modificato sul logger: %2. Il logger deve essere configurato di nuovo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Nulla è stato unito: le cartelle di temperatura e umidità non contengono registrazioni da abbinare.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>La modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>L&apos;utente %1 è stato modificato altrove; l&apos;elenco viene riletto.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>La cartella utenti %1 è un file, non una cartella: utenti, password e audit trail non possono essere salvati.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Non è possibile scrivere nella cartella utenti %1: utenti, password e audit trail non possono essere salvati.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Questo percorso home è un file, non una cartella: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Alcune voci dell&apos;audit trail non è stato possibile né scriverle né conservarle per dopo: %1 voci sono perse.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Scadenza della taratura:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Correzione umid.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaggio attuale</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viaggi max (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Correzione temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aggiorna date di taratura</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N. azzeramenti</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configurazione / allarmi</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extra alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extra basso</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con ritardo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Azzeramento manuale allarmi</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Pulsante di arresto attivo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Avvio manuale con ritardo</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Avvio autom. su temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED su richiesta</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre acceso</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Riavvio manuale attivo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Circolare</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>Attiva TPX</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Aggiungi / modifica testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salva e aggiorna dati</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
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
        <translation>Senza conferma</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / amministratore</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve avere almeno 6 caratteri, con almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Ripeti la password:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>ID dipendente:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>L&apos;account scade:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Scadenza password (giorni):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Dopo la scadenza della password, l&apos;account può essere sbloccato da:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Aggiungi messaggio all&apos;audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo prima della disconnessione (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produzione a lotti</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Percorso di produzione</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva il PDF del data logger</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verifica data e ora &lt;60s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppia verifica</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Attiva lettore di codici a barre</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ottieni</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leggi sensore (min/max, T/U)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verifica n. azzeramenti</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Spegni il data logger</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresta il data logger</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verifica versione firm.</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Ottieni taratura dal server</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Salva VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N. reg. min</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. descr. n.</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Cancella taratura</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posizione tar.</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configura il data logger</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Regolazione attiva</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punti di taratura (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Canc.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ottieni, applica e configura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>N. punti:</translation>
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
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informazioni di taratura</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapporto PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizza tracce di riferimento e data logger</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Come lasciato</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Avvia il processo di taratura</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Come trovato</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Prima taratura</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>File rif. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Percorso PDF:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>File rif. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Percorso xTD:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N. punti:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilità +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Accuratezza +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Umid. Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabella di corrispondenza della camera</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posizione di riferimento</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Ricolleghi il data logger per aggiornare i dati.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Mettere il data logger in modalità amministratore.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Mettere il data logger in modalità utente.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Percorso umid.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Percorso temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Percorso finale:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Dichiarazione da VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Dichiarazione per lotto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Dichiarazioni a lotti</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leggi CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. ora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Prendi dalla config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verifica CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crea dichiarazione</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapporto termico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Aggiorna VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Cerca aggiornamento</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Data logger / file</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modalità di recupero</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Rivaluta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>U</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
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
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>diagnostica</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Crea nuovo file v7Lcd</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Crea nuovo file q8</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salva file Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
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
        <translation>Chiudi questo file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programma data logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Ottieni date di taratura</translation>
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
        <translation>Crea nuovo file v7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Attiva tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Disattiva tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Segna tutte come prima taratura</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Togli a tutte prima taratura</translation>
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
        <translation>Ottieni taratura dal cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Apri file di taratura</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Scheda produzione</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Esporta lotto in Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Esporta lotto in testo</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Esporta lotto in PDF</translation>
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
        <translation>Backup utenti / amministratore</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Ripristino utenti / amministratore</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Segna tutte &quot;come trovato&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Togli a tutte &quot;come trovato&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Segna tutte &quot;come lasciato&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Togli a tutte &quot;come lasciato&quot;</translation>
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
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>La password in modalità amministratore non ha limiti.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>La data di scadenza della taratura dal server non è una data: il data logger non è stato configurato.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Ottieni date di taratura: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Ottieni file di taratura dal server: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Nessun file di taratura può essere richiesto per questo numero di serie: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Il file di taratura del server non contiene alcun sensore.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Il file di taratura del server non è per %1: rifiutato.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Impossibile conservare il file di taratura del server: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Il file di taratura del server è rifiutato: un coefficiente non è un numero (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Impossibile leggere il file di taratura: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Apri file di taratura</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Impossibile salvare il file di taratura: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>I nuovi coefficienti di taratura verranno trasferiti nel data logger alla prossima configurazione.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>I coefficienti di taratura del server non sono stati applicati: la registrazione attuale non è di un data logger a scatola.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>I coefficienti di taratura del server non sono stati applicati: non sono per il sensore di %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Non è autorizzato a configurare i data logger.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Nulla è stato unito: impostare prima %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Taratura non applicata: un coefficiente non è un numero che il data logger può memorizzare (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Applica la taratura al data logger: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Cancella la taratura dal data logger: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attenzione: sono state scelte opzioni di avvio che possono verificarsi dopo l&apos;ora di arresto automatico, che termina la registrazione.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Impossibile scrivere il comando nel data logger: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Il comando di arresto è stato inviato al logger %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Il comando di avvio è stato inviato al logger %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>Il data logger %1 non è stato configurato: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>I livelli di allarme di %1 non sono in ordine: %2 (%3) deve essere superiore a %4 (%5). Nulla è stato scritto nel data logger.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>La registrazione di %1 è stata salvata prima della configurazione del data logger: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Non è stato possibile salvare la registrazione di %1 in %2. Il data logger non è stato configurato, affinché la sua registrazione non vada persa.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;ora di avvio automatico è già passata.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;ora di arresto automatico è già passata.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configura data logger: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>la registrazione non ha un driver</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>impossibile scrivere il modello PDF del data logger</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>i campi del modello PDF del data logger non sono stati trovati</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>impossibile scrivere il comando dell&apos;orologio</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>impossibile copiare il PDF del data logger sul volume</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>impossibile scrivere l&apos;intestazione del file dati</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>impossibile scrivere il comando di spegnimento</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>impossibile scrivere un comando nel data logger</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Il modello selezionato non corrisponde al dispositivo attuale: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Non scritto: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copia il grafico negli appunti.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Salvare prima la registrazione %1 sul computer: il suo commento è conservato nel file di registrazione.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Impossibile scrivere il commento in %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Questo programma ha salvato di nuovo %1 da quando questa registrazione è stata aperta da esso. Aprire di nuovo il file per modificarlo.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Impossibile scrivere le annotazioni in %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Le annotazioni di %1 restano con la registrazione finché non viene salvata.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Le annotazioni di %1 non erano in alcun file: la registrazione è stata salvata con esse in %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Le annotazioni di %1 non erano in alcun file e non è stato possibile salvarle: sono state scartate.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Le annotazioni aggiunte a %1 non sono in alcun file: chiudendo la registrazione vanno perse. Chiuderla comunque?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Il commento digitato per %1 è stato scritto in %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Il commento digitato per %1 non è stato scritto in %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Il commento digitato per %1 è stato scartato.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>La registrazione non è in alcun file del computer.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Le annotazioni aggiunte a %1 non sono in alcun file: chiudendo tutte le registrazioni vanno perse. Chiuderle comunque?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Unione: %1 di %2 registrazioni non sono state unite.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Percorso data logger temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Percorso data logger umidità</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Percorso finale di unione</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Questo file non è un dump di memoria valido di un data logger: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Impossibile leggere il dump di memoria convertito di %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Impossibile aprire questo file come registrazione: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Impossibile leggere questo modello: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Solo un amministratore può impostare la password del modello.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella principale</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Impossibile leggere il file di registrazione: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Ora di avvio: il formato è %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Impossibile creare un nome di file per %1: uscirebbe dalla cartella principale.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Salva file con nome...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;File di testo (*.txt);;File Excel (*.csv);;File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Impossibile salvare file di questo tipo: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 non ha ancora un file: saltato.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Solo un utente autorizzato a configurare i data logger può selezionare un modello.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Impossibile leggere il file modello: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: collegare un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: collegare un data logger...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selezionare un modello</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Questa cartella principale non esiste: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>La password non è stata inserita: la registrazione %1 è stata chiusa.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>Il registratore è stato scollegato mentre la finestra era aperta: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Nel frattempo un&apos;altra registrazione è diventata quella corrente: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, scollegare il data logger: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrestato, pronto per il riavvio</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in ritardo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (file)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Il file utenti %1 non esiste.
Crearlo con l&apos;amministratore integrato?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Impossibile scrivere il file utenti %1. Il programma termina.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utente: %3 (n. %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Impossibile scrivere l&apos;audit trail in %1. Le voci vengono conservate e scritte appena possibile.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Percorso di destinazione del backup</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Backup eseguito.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Operazione riuscita</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Backup non riuscito.
Errore</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Percorso di ripristino</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Ripristino eseguito.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Operazione riuscita
Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Ripristino non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Rimuovere definitivamente i %1 utenti disattivati?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Modifica timeout: %1 min</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Percorso di taratura del data logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Percorso PDF del rapporto di taratura</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Apri file di riferimento della taratura</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; non è un numero: il valore viene mantenuto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; non è un numero di punti valido (1 o più): il valore viene mantenuto.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Impossibile salvare le impostazioni in %1; le impostazioni salvate sono invariate.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Certificato di taratura non scritto: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>File di taratura non scritto: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; non è un numero unico: non è stato salvato nulla. Digitare il separatore decimale come &quot;.&quot;, senza separatori delle migliaia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; non è un numero unico: non è stato salvato nulla. Digitare il separatore decimale come &quot;.&quot; o &quot;%2&quot;, senza separatori delle migliaia.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Solo un amministratore può aprire le preferenze.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>La produzione è stata disattivata al logout.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Solo un amministratore può eseguire il backup o il ripristino della cartella utenti.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Solo un utente con il diritto di configurazione può eseguire la produzione.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Solo un utente con il diritto di configurazione può aggiornare il firmware.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Nome utente sconosciuto o password errata.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Ripristinato: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>L&apos;audit trail contiene più del backup ed è stato mantenuto così com&apos;è: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Riavvii l&apos;applicazione...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>La curva e lo sfondo del grafico erano entrambi neri: i colori del grafico sono stati riportati ai valori predefiniti. Le altre impostazioni sono invariate.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Il file di calibrazione del server non è stato acquisito: nessuna registrazione è selezionata.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Calibrazione non impostata: la registrazione corrente non appartiene a nessun logger.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Il modello del certificato sovrappone dei testi: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>La scrittura sul data logger è ancora in corso: la registrazione verrà chiusa al suo termine.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>La scrittura sul data logger è ancora in corso: tutte le registrazioni verranno chiuse al suo termine.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>La scrittura sul data logger è ancora in corso: aprire o creare di nuovo la registrazione al suo termine.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Impossibile scrivere l&apos;audit trail in %1 e impossibile conservarne le voci su disco: andranno perse se il programma termina prima che possa essere scritto.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: il data logger non può memorizzare i caratteri %3.
Nulla è stato scritto nel data logger.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Voci dell&apos;audit trail in attesa di scrittura: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Voci dell&apos;audit trail in attesa di scrittura: %1 (non se ne possono conservare altre su disco)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Rapporto di taratura: selezioni la registrazione del logger di cui si vuole il certificato.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Il rapporto di taratura chiude tutte le registrazioni aperte e apre le registrazioni della cartella %1.
Continuare?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Il numero di punti non è ancora impostato: digiti 1 o più, oppure prema &quot;%1&quot; per i valori predefiniti del rapporto.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Il suo nome &quot;%1&quot;: il logger non può memorizzare le lettere %2. Terrà &quot;%3&quot; come nome di chi lo ha configurato.
Configurare il logger con questo nome?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>Il logger %1 non è stato configurato: non vi è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>Il logger conserva una password di al massimo 16 byte: questa ne occupa %1, perché le lettere oltre A-Z occupano due o più byte ciascuna. La password non è stata cambiata.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Logger collegato: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>File di registrazione: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Rifiutato: i diritti del suo account non lo consentono.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Il numero di dipendente %1 è assegnato a %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Ripristino annullato</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: apra o selezioni prima la registrazione della taratura.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Il rapporto di taratura è disattivato: spunti &quot;%1&quot; per trovare i punti di riferimento e calcolare.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luce interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Ora non è possibile aprire file.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Il nome %1 si legge come quello dell&apos;utente %2: la modifica non viene salvata.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Il nome %1 contiene un carattere che non si vede (%2): la modifica non viene salvata.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Utenti, password e audit trail non possono essere salvati lì.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 contiene un'altra registrazione. Sostituirla sostituisce i suoi campioni, il suo commento e le sue %2 annotazioni con quelli di %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Il suo commento: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Sostituirla?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 è di sola lettura: non è stato modificato.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Il file utenti contiene account che violano le regole di questa versione (li ha memorizzati una versione precedente). Funzionano come prima. Correggerli nella scheda Utente / amministratore: dare un altro nome o rimuovere l&apos;account; una modifica che mantiene o assegna un nome che viola una regola non viene memorizzata.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Adatta lo zoom allo schermo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Cattura grafico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF di temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Imposta l&apos;intervallo del grafico sul PDF di umidità</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Imposta inizio rapporto</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Imposta fine rapporto</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Luce int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Il programma termina. Il percorso remoto è l&apos;impostazione filePathUA in %1 (modeRemoteFilePathUA=0 lì usa invece la cartella utenti propria di questo account).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Il commento digitato per %1 non può essere conservato in alcun file: chiudendo viene scartato. Chiudere comunque?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Le annotazioni di %1 non sono in alcun file finché la registrazione non viene salvata: nel frattempo le conserva una copia di recupero.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Le annotazioni di %1 non sono in alcun file, e i diritti del suo account non consentono di salvarle.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Le annotazioni di %1 non erano in alcun file e non è stato possibile salvarle: una copia di recupero le conserva, e il prossimo avvio le mette in un file.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Quanto aggiunto a %1 non è in alcun file, e non è stato possibile scriverne la copia di recupero.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Quando il programma è terminato alle %1, non ha potuto mostrare a nessuno ciò che ha fatto: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>È stata trovata una copia di recupero di quanto aggiunto a %1 nella sessione di %2: i diritti di quell&apos;account non consentono di salvarla, quindi è stata scartata.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Una copia di recupero conserva quanto aggiunto a %1 nella sessione di %2, e non è stato possibile indicare un file per esso: resta in %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Una copia di recupero conserva quanto aggiunto a %1 nella sessione di %2: non è stato possibile metterlo in %3, e resta in %4 per il prossimo avvio.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Una copia di recupero ha conservato il commento e le annotazioni aggiunti a %1 nella sessione di %2 (%3): ora sono in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Una copia di recupero ha conservato il commento digitato per %1 nella sessione di %2 (%3): ora è in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Una copia di recupero ha conservato le annotazioni aggiunte a %1 nella sessione di %2 (%3): ora sono in %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Quanto aggiunto in precedenza a %1 è conservato in una copia di recupero: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Quanto aggiunto in precedenza a %1 è di nuovo visualizzato: %2 lo contiene.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Quanto aggiunto in precedenza a %1 è in %2: lo apra per vederlo.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Un grafico di più registrazioni non conserva annotazioni: non è stato aggiunto nulla. Mostri una sola registrazione per annotarla.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>La registrazione di %1 non può conservare annotazioni (solo le registrazioni LCD multisensore le conservano): non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Rifiutato: i diritti del suo account non consentono di salvare, e un&apos;annotazione è conservata solo nel file della registrazione: non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>La registrazione di %1 è stata scaricata e aggiunta all&apos;elenco: viene mostrata appena avrà terminato ciò che sta digitando.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: la modifica non viene salvata.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>cartella di backup</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Il file degli utenti %1 non viene accettato. Resta com&apos;è e il programma termina.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Per ripartire, rimettere a mano al suo posto il file degli utenti di un backup: spostare questo file da parte (conservarlo per chi lo esaminerà) e copiare il file &quot;ua.bin&quot; di una cartella di backup della cartella utenti in %1, per esempio:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Senza backup, spostare solo il file da parte: il prossimo avvio crea un file degli utenti con il solo amministratore predefinito (password vuota) e lo annota nella traccia di audit.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 è un collegamento, non un file della cartella: non è stato letto.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 si trova nella cartella in cui il programma conserva utenti, audit trail o impostazioni. Non vi è stato scritto nulla; scegliere un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 è un file che il programma rilegge (un file di calibrazione o il registro di produzione). Non vi è stato scritto nulla; scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.max</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.min</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.med.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>U.max</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>U.min</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>U.med.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>L.max</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>L.min</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>L.med.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>N. registrazioni:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numero viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo nei limiti:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di avvio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di arresto:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Questo percorso home è un file, non una cartella: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>La sua cartella è un file.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>La sua cartella non esiste.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Non c&apos;è più spazio libero sul disco.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Il file supererebbe la dimensione consentita dal sistema.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Non si ha il diritto di scrivere lì: la cartella o il disco è protetto da scrittura.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Una cartella ha questo nome.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Il sistema segnala: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Questa cartella principale non esiste: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Impossibile creare il file temporaneo %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>nessuna cartella temporanea privata</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file temporaneo %1: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Il testo non è stato letto: la copia in memoria, che il programma legge tramite /proc/self/fd, non ha potuto essere creata o raggiunta (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>la risposta del server non è valida (compressa, senza che fosse richiesto)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>la risposta del server supera i %1 byte</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>nessuna risposta completa dal server entro %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>nessun server del produttore impostato</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>nessuna risposta dal server (timeout)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>il server ha risposto HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>la risposta del server non è valida (una riga di intestazione o di blocco è troppo lunga, oppure la suddivisione è danneggiata)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>non è stato possibile avviare la richiesta</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 non è un file normale del programma (un collegamento, un file speciale, un file con un secondo nome o il file di un altro account): non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 è più grande di quanto possa essere un file del suo tipo: non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>La cartella %1 è un collegamento a un&apos;altra cartella: %2 non vi è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>La cartella %1 non è la cartella utente con cui il programma è stato avviato (la sua condivisione o la sua unità potrebbe non essere disponibile, oppure al suo posto è stata messa un&apos;altra cartella): %2 non vi è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Il file degli utenti %1 manca nella cartella utente %2: %3 non vi è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 è in scrittura da parte di un&apos;altra finestra, di un altro programma o di un altro account: non è stato scritto ora. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 non è un file di blocco del programma (vi si trova un collegamento, un file speciale, una cartella o il file di un altro account): %2 non può essere scritto finché non viene rimosso. Rimuoverlo, o chiedere al proprietario della cartella di farlo.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 non è un blocco del programma e nessuna finestra lo tiene: %2 non può essere scritto finché non viene rimosso. Rimuoverlo o chiedere al proprietario della cartella di farlo.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Il percorso verso %1 passa per %2, un collegamento di un altro account in una cartella che non appartiene né a te né a quell&apos;account: il collegamento non è stato seguito e il file non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Il percorso verso %1 passa per %2, un collegamento di un altro account in una cartella in cui altri possono scrivere: il collegamento non è stato seguito e il file non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Il percorso verso %1 passa per %2, un collegamento di un altro account raggiunto tramite %3, che qualcuno diverso da Lei o da root potrebbe aver messo lì: il collegamento non è stato seguito e il file non è stato né letto né scritto.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 non è stato letto: la copia in memoria del suo testo, che il programma legge tramite /proc/self/fd, non ha potuto essere creata o raggiunta (%2). Il file stesso è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 è un blocco lasciato da %2: il programma che lo teneva non è più in esecuzione e non è possibile rimuoverlo da quella cartella. %3 non può essere scritto finché non viene rimosso: chiedere al proprietario o a un amministratore di rimuoverlo.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 ha un secondo nome (un collegamento fisico creato verso di esso da un altro account o programma), tramite il quale potrebbe essere modificato senza che nessuno se ne accorga: non è stato né letto né scritto. Copiarlo in un nuovo file e mettere la copia al suo posto, il che elimina il secondo nome.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Il percorso verso %1 passa per %2, un collegamento con un secondo nome in una cartella in cui altri possono scrivere, che chiunque possa scrivervi potrebbe avergli dato: il collegamento non è stato seguito e il file non è stato né letto né scritto.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>Impossibile mettere %1 al suo posto (%2): non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>la cartella è stata spostata o sostituita durante il ripristino</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 non può essere messo al suo posto (%2) e non è stato possibile rimettere tutti i file già sostituiti: il prossimo avvio del programma li rimette.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>un collegamento, una cartella o un file speciale ne porta il nome</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>la cartella è stata spostata o sostituita durante la scrittura dei file</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Il volume del logger %1 contiene un file inatteso: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Il volume del logger %1 contiene un file più grande della memoria del logger: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 non è un file normale: un collegamento, una pipe o un dispositivo ha questo nome. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 è un collegamento di un altro account in una cartella in cui altri possono scrivere: non è stato seguito. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 è un collegamento di un altro account raggiunto tramite %2, che qualcuno diverso da Lei o da root potrebbe aver messo lì: non è stato seguito. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 non è più il file che era stato aperto: da allora è stato sostituito o spostato. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 è stato creato da un altro programma mentre questo file veniva salvato: resta com&apos;è. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 è un collegamento di un altro account in una cartella che non appartiene né a te né a quell&apos;account: non è stato seguito. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 è un collegamento con un secondo nome in una cartella in cui altri possono scrivere: chiunque possa scrivervi potrebbe avergli dato questo nome, quindi non è stato seguito. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 ha un secondo nome (un collegamento fisico verso di esso altrove), tramite il quale potrebbe essere modificato senza che nessuno se ne accorga: non è stato scritto nulla. Copiarlo in un nuovo file al suo posto, il che elimina il secondo nome, oppure scrivere con un altro nome.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 appartiene a un altro account (%2): non è stato scritto nulla. Salvare con un altro nome o chiedere a %2 di rimuoverlo.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 viene conservato: contiene ciò che manca a questa registrazione.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Il commento e le annotazioni di %1 vengono ripresi.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Il commento di %1 viene ripreso.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Le annotazioni di %1 vengono riprese.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Non salvato di nuovo: %1 contiene già questa registrazione.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Nulla è stato scritto in %1: ciò che lo sostituirebbe non ha campioni che contiene.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 è la cartella di un altro account, o una che non è stato possibile chiudere agli altri: il programma non vi conserva nulla di proprio. Scegliere un&apos;altra cartella, o chiedere al suo proprietario di cederla.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 è un collegamento, o il percorso per raggiungerla passa per un collegamento che il programma non segue: il programma non vi conserva nulla di proprio. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 non è stato possibile renderla una cartella propria (%2): il programma non vi conserva nulla di proprio.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Modifiche di registrazioni interrotte dalla chiusura del programma prima che le loro voci fossero scritte: %1. L'audit trail ora indica come è terminata ciascuna.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>I record danneggiati del giornale dei record sono stati messi da parte in %1: l'audit trail li cita.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 non è stato modificato: la sua voce nell'audit trail non ha potuto essere conservata prima sul disco.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>appartiene a un altro account (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Salvato: %1 (%2 non poteva essere sostituito: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ID utente %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 è cambiato mentre veniva scritto (un&apos;altra finestra, un altro programma o un altro account ha sostituito o spostato il file o la sua cartella): non è stato scritto nulla. Riprovare.</translation>
    </message>
</context>
</TS>
