<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALARME</translation>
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
        <translation>%1 é uma ligação, um ficheiro ou a pasta de outra conta: as entradas do registo de auditoria que não podem ser escritas não são guardadas lá.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[bytes danificados: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[os primeiros %1 bytes deste dia não são mostrados: o dia é grande demais para ser mostrado inteiro]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>a partir do byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>uma linha que não é o cabeçalho de uma entrada</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>uma mensagem com caracteres que nenhuma entrada contém</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>uma mensagem que se lê como o cabeçalho de uma entrada</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>uma entrada não terminada por uma linha vazia</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>uma linha mais longa que a de qualquer entrada</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>uma entrada que não está inteira</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome da aplicação</translation>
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
&lt;li&gt;Preferências: perfis de configuração exportados para um ficheiro JSON e importados a partir dele.&lt;/li&gt;
&lt;li&gt;Preferências: intervalos X e Y manuais do gráfico do PDF do registador.&lt;/li&gt;
&lt;li&gt;Temas do gráfico Branco, Cinzento e Escuro.&lt;/li&gt;
&lt;li&gt;Fuso horário do registador obtido a partir da localização escolhida, com hora de verão.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Desenvolvido pela equipa de software da %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>o número de pontos não permite o ajuste da curva.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>vários pontos partilham um valor de referência, pelo que não determinam todos os coeficientes.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>o cálculo falhou (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>um coeficiente não é um número finito.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>vários pontos partilham um valor de referência, pelo que não determinam o declive.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajuste da curva de temperatura não efetuado: o ficheiro de calibração tem menos do que os seus %1 pontos; os coeficientes são mantidos.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Ajuste da curva de temperatura não efetuado: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>um ajuste não é um número finito.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajuste da curva de humidade não efetuado: o ficheiro de calibração tem menos do que os seus %1 pontos; os coeficientes são mantidos.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Ajuste da curva de humidade não efetuado: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Erro do registador (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Erro do registador (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Erro de tendência (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Erro de tendência (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Erro após o ajuste (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Erro após o ajuste (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendência após o ajuste (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendência após o ajuste (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humidade (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Erro (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Erro (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: não é possível abrir o ficheiro de referência</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>menos de quatro campos</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>sem data nem hora</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>data ou hora impossível</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>o valor não é um número</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n linha ignorada, primeira: linha %2 (%3)</numerusform>
            <numerusform>%1: %n linhas ignoradas, primeira: linha %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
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
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ext. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> delta:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Cons.</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>A iniciar o processo automático CalCert...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Selecionar registador:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Marcar &quot;como encontrado&quot;:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Marcar &quot;como deixado&quot;:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Aplicar ajuste:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Verificar resultados:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Criar relatório CalCert:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: o tamanho do texto %2 está fora do intervalo de 1 a 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>A imagem do certificado %1 não existe.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>A imagem do certificado %1 não é um ficheiro JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Linha %1 do modelo do certificado &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>A última linha colocada do modelo do certificado</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>O modelo do certificado %1 não existe.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Não foi possível criar o documento do certificado.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Não foi possível escrever o documento do certificado (erro libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Não foi possível guardar o certificado como %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>O documento do certificado encontrou o erro libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Como encontrado</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Como deixado</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>T referência</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Leitura T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Leitura T.amb.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>HR referência</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Leitura HR</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Critério de aceitação</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Não conforme</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro de pontos de ajuste %1: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro da tabela de calibração %1.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro da tabela de calibração %1: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>A linha %1 do modelo do certificado &quot;%2&quot; sobrepõe-se à linha %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>A linha %1 do modelo do certificado &quot;%2&quot; sobrepõe-se a uma tabela do certificado.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>A imagem do certificado %1 não pode ser colocada em %2, %3 com a escala %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>o servidor enviou um ficheiro vazio</translation>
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
        <translation>As configurações guardadas estão danificadas e foram deixadas como estavam.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Os perfis foram alterados noutro local; são lidos novamente.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Os botões de modelo foram alterados noutro local; são lidos novamente.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Não é possível aceder à pasta partilhada %1.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Não foi escolhido nenhum ficheiro de firmware.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versão de firmware atual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Novo ficheiro de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nova versão de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Atualização de firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Nenhum registador para atualizar.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>O registador não tem número de série: não poderia ser encontrado de novo após o modo de atualização. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>O ficheiro de firmware %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 é firmware de outro modelo de registador.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Não foi possível converter o ficheiro de firmware %1.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 contém firmware para a versão de hardware %2; este registador tem a versão de hardware %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Aguarde que o registador reinicie...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar atualização de firmware</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de cópia de segurança %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Carregar firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registador</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Não foi possível colocar o registador em modo de atualização; a cópia de segurança é mantida em %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>A carregar firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Não foi possível escrever o comando do relógio.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Falha ao carregar o firmware: %1 A cópia de segurança é mantida em %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>A reconfigurar o registador...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>O registador voltou como outro modelo; a sua configuração não foi reescrita. A cópia de segurança é mantida em %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Não foi possível reler o ficheiro de cópia de segurança %1.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>O registador saiu antes de a sua configuração ser reescrita; a cópia de segurança é mantida em %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>os campos do modelo PDF do registador não foram encontrados</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>não foi possível escrever o comando do relógio</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>não foi possível escrever o cabeçalho do ficheiro de dados</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>não foi possível copiar o PDF do registador para o volume</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>não foi possível escrever o comando</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>a gravação não tem controlador</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Não foi possível reescrever a configuração: %1. A cópia de segurança é mantida em %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Atualização concluída...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Só um utilizador com o direito de configurar pode atualizar o firmware.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>O ficheiro de firmware %1 não termina em &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Não é possível ler o ficheiro de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>O ficheiro de firmware %1 não termina com o registo final.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>A linha %1 do ficheiro de firmware %2 não é um registo HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>A linha %1 do ficheiro de firmware %2 tem uma soma de verificação errada.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 não é uma imagem de firmware para este registador: %2 bytes em vez de %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>A imagem de firmware %1 está danificada: soma de verificação %2 em vez de %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 não é um ficheiro de firmware &quot;.hex&quot; nem &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Não é possível escrever a imagem de firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Não é possível ler a imagem de firmware %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>Não é possível aceder à página inicial da %1</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Não foi possível carregar a página %1. Verifique a ligação deste computador à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Certifique-se de que escolhe o fuso horário local correto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para alterar o fuso horário, vá a &quot;Preferências&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Só um administrador pode alterar o fuso horário em &quot;Preferências&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N.º registos</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Início / paragem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opções LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / temp. pequena</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Intervalos PDF</translation>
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
        <translation>Definir máx. / mín.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>O ficheiro de definições %1 está danificado e não pôde ser lido. Não é utilizado.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>O ficheiro de definições %1 está danificado e não pôde ser lido. Foi guardado como %2 e não é utilizado.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recarregar registador: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Nome de ficheiro de firmware recusado: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>A lista de firmware do servidor não indica nenhum ficheiro válido.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Não foi possível obter os coeficientes de calibração do servidor: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Falha ao atualizar o certificado de calibração: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Ficheiro de calibração não encontrado no servidor.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Não foi possível obter o ficheiro de calibração do servidor: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Não foi possível obter a lista de firmware do servidor: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informação de atualização não encontrada no servidor:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Os coeficientes de calibração do servidor não correspondem a este registador.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Foram transferidos novos coeficientes de calibração, que serão enviados para o uKeg na próxima configuração.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>A nova data de calibração é: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>A data de validade da calibração é: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descrição do certificado de calibração atualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Datas do certificado de calibração atualizadas:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro de firmware: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Não foi possível transferir o ficheiro de firmware: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Está disponível esta nova versão: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Pretende esta atualização?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicação está atualizada: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Ficheiros guardados com êxito:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>O ficheiro de dados %1 está danificado: o seu cabeçalho não é deste modelo de registador. O registador não foi transferido.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Não é possível ler o ficheiro de dados %1. O registador não foi transferido.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>O registador foi retirado antes de o ficheiro de dados %1 ser lido. Nada foi transferido.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>O ficheiro de calibração de %1 não foi aceite: agora está selecionado outro registo.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>A exportação contém apenas os registos do modelo de %1. Omitidos: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>O ficheiro de dados %1 é mais curto do que o seu cabeçalho, talvez ainda esteja a ser escrito: será lido novamente. Ainda nada foi descarregado.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>O relatório de vários registadores contém apenas os registos dos LCD multissensor. Omitidos: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>O relatório contém apenas o registo de %1. Omitidos: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Uma alteração de um registo foi interrompida pelo fim do programa: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>O guardar automático não conseguiu escrever estes ficheiros de %1:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Sem palavra-passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir palavra-passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduza a nova palavra-passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Introduza novamente a nova palavra-passe</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Comprimento máximo da palavra-passe: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Este registador / ficheiro está protegido por palavra-passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Próxima tentativa possível dentro de %1 s.</translation>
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
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série do sensor:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Relatório de qualidade      Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo térmico Quelvo Virus   Ficheiro criado:</translation>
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
        <translation>Não é possível remover o ficheiro antigo %1.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Nenhum registador LCD de sensor único para o qual escrever um modelo.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>O intervalo do registador de %1 a %2 está danificado: nenhum modelo escrito.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>A biblioteca PDF não consegue iniciar um documento.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Não definido</translation>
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
        <translation>Nome equipamento:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo equipamento:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registador multiuso</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão firmware:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens rest.:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versão software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viagem conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Intervalo temp.:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Início previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Fim previsto:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado em:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificação e configuração</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fora espec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmes/Estatísticas</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima/abaixo alarme)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumo / Estatísticas     Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo em espec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data calibração:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Validade calib.:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Este uKeg, com uma exatidão de +/-0.5°C de -40°C a -10°C e de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) e uma resolução de 0.01°C (°F), foi calibrado em temperatura na câmara de calibração da Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology. Equipamento:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Não é possível escrever o modelo PDF do registador %1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidade %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Início do ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fim do ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duração do ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N.º registadores:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Mais alto:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Mais baixo:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Pontos quentes e frios</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Pontos altos e baixos</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este relatório foi gerado com o seguinte conjunto de dados brutos:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Ficheiro criado por:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd tem uma exatidão de ±0.2°C de -40°C a +80°C e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este v7Lcd tem uma exatidão de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este v7Lcd tem uma exatidão de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este v7Lcd tem uma exatidão de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>O equipamento de referência utilizado é rastreável ao National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Uso único temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./hum.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. ext.</translation>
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
        <translation>Multiuso temp./hum. int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Este v7Lcd, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi testado na câmara climática da Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporiz. início</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limite registos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reposição</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporiz. fim</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/data (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N.º leituras</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>h. verão</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Lcd, com uma exatidão de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaração de exatidão: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu, com uma exatidão típica de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), tempo de resposta (T63%) de 2 s e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu tem uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este v7Lcd, com uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, tempo de resposta (T63%) de 4 s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Mu, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F), foi calibrado na câmara de calibração da Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7HT, com uma exatidão de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este v7MuH, com uma exatidão típica de humidade relativa de 1.8 %RH de 0 a 100%RH, tempo de resposta (T63%) de 4 s e uma resolução de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu, com uma exatidão de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) e uma resolução de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externo:</translation>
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
        <translation>Sem leituras: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidade interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidade (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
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
        <translation>A aguardar o n.º de série do código de barras</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>A parar v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>A parar v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>A parar v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar o PDF do registador</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Ler sensor</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verificar versão: ERRO</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obter as definições de ajuste da calibração do servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>ERRO: não foi possível obter o ficheiro de calibração do servidor: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRO: ficheiro de calibração não encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Desligar o registador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>ERRO de temperatura = %1°C
Este registador não está configurado!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRO de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>ERRO de humidade = %1%
Este registador não está configurado!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRO de humidade = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>A data e hora do registador=%1
está errada: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erro de tipo de registador. Modelo=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carregar modelo: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Verificação dupla...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>ERRO: ficheiro de calibração não aceite...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>O limite de produção &quot;%1&quot; não é um número: defina novamente os limites no separador Produção.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>ERRO: Não foi possível guardar o número de série %1, pelo que não foi utilizado: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Definições predefinidas</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Pasta inicial</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Criar subpasta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do equipamento</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome de ficheiro após o separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora do Leste - Ontário e Quebeque - a maioria das localizações&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora atual na localização indicada:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidade de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV do Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal do Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia de ativação TCM (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Atraso do botão de início (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desativar atualização autom.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Ao detetar um registador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mudar de separador</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Adicionar data e hora ao nome do ficheiro.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarregamento automático</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sinal sonoro do botão</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sinal sonoro de alarme</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Cor / espessura / temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n.º 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme muito alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme baixo</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme muito baixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar zoom ao ecrã</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de série (multiligação)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo linhas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo preenchido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opções de dados:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Adicionar especificações</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Adicionar alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Adicionar estatísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Adicionar dados</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sem cores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto a cores</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fundo a cores</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multiligação por data e hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multiligação desde o primeiro registo</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Cor / espessura do PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalos X &amp;&amp; Y do PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervalo manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Obter intervalo do gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Início X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fim X</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opções PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Adicionar dados ao PDF gerado por esta aplicação</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir o PDF ao criá-lo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo de dados brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forçar LCD ligado</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Calibração &quot;como encontrado&quot; (guardar ficheiro de calibração no caminho dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / administrador</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Caminho das definições de utilizador / administrador</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Endereço do servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Utilizador FTP do CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Palavra-passe FTP do CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfis</translation>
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
        <translation>Ficheiro de modelo:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar tudo</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora atual na localização indicada: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta inicial</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Caminho de calibração</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Caminho de utilizador / administrador</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfis</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Não foi possível guardar os perfis em %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Predefinido</translation>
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
        <translation>T. externa</translation>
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
        <translation>Lux interno</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme extra alto:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fora de especificação extra alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Atraso total antes do alarme alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fora de especificação alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme baixo:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme baixo:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fora de especificação baixo:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme extra baixo:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Atraso consecutivo antes do alarme extra baixo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Atraso total antes do alarme extra baixo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fora de especificação extra baixo:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (tempo acima/abaixo alarme)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Hora de verão</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome equipamento:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens rest.:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiplo:</translation>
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
        <translation>Unidade temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unidade hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidade luz:</translation>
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
        <translation>Intervalo temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Intervalo hum.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Intervalo luz:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. amostragem:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Atraso de início:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Início previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Fim previsto:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duração do registo:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Validade da calibração:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Calibração ajustada:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificação e configuração</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporiz. início</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memória cheia</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limite registos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reposição</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporiz. fim</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Em atraso início</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo dentro das especificações:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Transferido em:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série do sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data calibração:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contador total:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Modelo n.º</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modelo n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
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
        <translation>Não é possível ler o ficheiro de utilizadores.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Utilizador: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>A sua sessão foi terminada: a sua conta foi removida.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>A sua sessão foi terminada: a sua conta foi desativada.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>A sua sessão foi terminada: a sua conta expirou.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 contém ficheiros que nenhuma cópia de segurança escreve: %2. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 não contém o ficheiro de verificação &quot;check.txt&quot;: não é uma cópia de segurança. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Os ficheiros de %1 excedem o que uma pasta de utilizadores pode conter: nada foi restaurado.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Os ficheiros de %1 não correspondem ao seu ficheiro de verificação &quot;check.txt&quot;: a cópia de segurança está danificada ou foi alterada. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 está a ser usado por outra janela e não foi substituído: nada foi restaurado.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Os inícios de sessão falhados não podem ser contados em %1: são contados em %2 neste computador.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>As tentativas falhadas estão a ser contadas por outra janela, programa ou conta (%1): esta tentativa não foi verificada. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Esta tentativa não foi verificada: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>A pasta de usuários %1 foi movida ou substituída durante a restauração: nada foi restaurado.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Não é possível abrir a pasta de usuários %1 (%2): nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>Não é possível ler %1 (%2): nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 foi alterado durante a restauração: nada foi restaurado.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrador</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>visualização</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>configuração</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>sem direitos</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>removido</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>conta adicionada: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>conta removida: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>direitos %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>senha substituída</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>senha anterior substituída</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>conta alterada: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>nenhuma conta alterada</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 a mais até &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 não contém nenhum administrador ativo que possa entrar: nada foi restaurado.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Dia restaurado da pasta de backup %1: as entradas após esta são a cópia de lá</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Entradas restauradas da pasta de backup %1: as entradas após esta vêm da cópia de lá</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 ampliado a partir da sua cópia (%2 bytes, SHA-256 %3) com %4 entradas, após uma entrada que diz que foram restauradas: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Início da restauração de %1 (parte %2 de %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Restauração de %1 (parte %2 de %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Restauração de %1: o programa terminou depois de colocar os seus ficheiros e antes de escrever isto: ficaram no lugar, como a sua entrada de intenção os nomeia</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>o arquivo de usuários que substitui não pôde ser lido</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 criado: %2 bytes, %3 contas, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 substituído: %2 bytes, %3 contas, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 mantido como está: contém mais que sua cópia (%2 bytes a mais)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 mantido como está: difere da sua cópia a partir do byte %2 (contém %3 bytes, a cópia %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 acrescentaria a %2, que não termina com uma entrada inteira: nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 contém o que nenhuma entrada do programa contém, %2: nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 criado a partir da sua cópia (%2 bytes, %3 entradas, SHA-256 %4), após uma primeira entrada que diz que foi restaurado: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 substituído pela sua cópia com os mesmos bytes (%2 bytes, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Início da restauração de %1: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>A restauração de %1 alteraria mais do que uma entrada da trilha de auditoria pode nomear: restaure-a em partes. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>A entrada da restauração na trilha de auditoria não pôde ser mantida no disco: nada foi restaurado.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Falha na restauração de %1: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Restauração interrompida pelo fim do programa: o que havia colocado foi reposto (um dia que recebeu entradas desde então as mantém)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Restauração a partir de %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>nada foi restaurado</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Restauração a partir de %1 recusada: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 entradas da trilha de auditoria não puderam ser guardadas entre %2 e %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>termina antes do seu último registo</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>seguem-se %1 bytes ao seu último registo</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>o nome de utilizador %1 pertence a duas contas</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>o nome %1 do utilizador %2 contém um carácter que não se vê (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>o nome %1 do utilizador %2 lê-se como o nome %3 do utilizador %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>o nome %1 do utilizador %2 foi dado antes ao utilizador %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>nenhum utilizador ativo tem o direito de administrador</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>É recusado: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 é recusado como ficheiro de utilizadores, %2: nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 tem o nome de uma pasta de restauro do programa, mas nada nela mostra que o programa a criou: foi deixada tal como está, com tudo o que contém</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(parte %1 de %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>o registo %1 (sem nome de utilizador)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>o utilizador %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>a expiração da conta de %1 tem o byte de especificação de hora 0x%2, que este programa não escreve</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>a expiração da conta de %1 não contém data e hora como este programa as escreve (bytes %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>uma palavra-passe</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>um número de funcionário</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>direitos</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>uma conta ativa</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 tem o nome de um registo ainda sem nome, que este programa nunca escreve</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>o registo %1 do ficheiro não tem nome de utilizador mas contém %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>contém registos de contas, não apenas nomes abandonados</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Não é possível escrever o histórico de nomes %1: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>é recusado</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 é recusado como histórico de nomes, %2: nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 contém um histórico de nomes sem o seu ficheiro de utilizadores: não é uma cópia de segurança. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 mantém %2 nomes abandonados da pasta de utilizadores além dos da sua cópia</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 escrito com o ficheiro de utilizadores: %2 nomes abandonados</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 contém contas que violam as regras desta versão, indicadas ao administrador em cada início de sessão: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>mais %1</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Um administrador pode alterar isso no separador Utilizador / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Nenhum administrador pode agora iniciar sessão com o ficheiro de utilizadores: termine o programa; o próximo arranque indica como repor o ficheiro de utilizadores de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>A conta %1 expirou às %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>A conta %1 está inativa.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>expiração da conta %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>número de funcionário %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>nome próprio %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>os seus nomes ficam como cedidos: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>apelido %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>não ficaria nenhum administrador ativo</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>nenhum administrador pode iniciar sessão com ele (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>nenhum administrador poderia iniciar sessão após %1, enquanto o utilizador %2 pode até %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>renovação da palavra-passe %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>o administrador %1 expirou às %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>o administrador %1 não tem expiração de conta</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>o administrador %1 não tem uma palavra-passe que o início de sessão possa verificar</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>o administrador %1 está inativo</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>o ficheiro de utilizadores teria %1 registos, mais do que os %2 que pode conter</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>desbloqueio por %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Não existe o ficheiro de utilizadores %1, e não pode ser criado aí: ninguém pode iniciar sessão até ser possível.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nova palavra-passe de administração de utilizadores.
Introduza a palavra-passe antiga e duas vezes a nova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Palavra-passe antiga:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A palavra-passe deve ter pelo menos 6 caracteres, incluindo pelo menos 1 algarismo e 1 maiúscula.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>A nova palavra-passe precisa de pelo menos 6 caracteres, um algarismo e uma letra maiúscula.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>A palavra-passe antiga está errada.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nova palavra-passe de administração de utilizadores.
Ainda não existe palavra-passe antiga: escreva a nova duas vezes.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Início de sessão da administração de utilizadores</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Próxima tentativa possível dentro de %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>A sua tentativa é verificada nessa altura.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Novo ficheiro kPod...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nenhum ficheiro de dados do registador para atualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>O registador ligado não é um registador de caixa.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>O registador não tem o ficheiro de comandos %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Não é possível enviar o comando de atualização de firmware ao registador.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>A escrita do firmware no registador falhou: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Não é possível enviar os comandos de instalação do firmware ao registador.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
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
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 não contém nenhuma imagem de firmware para a versão de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nenhum ficheiro de dados do registador para atualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>O registador ligado não é um registador LCD de sensor único.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>O firmware para a versão de hardware %1 não é adequado a este registador (versão de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>O ficheiro de dados do registador %1 não tem nenhum ficheiro de firmware ao lado.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Não é possível enviar o comando de atualização de firmware ao registador.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Conteúdo do registador para a humidade:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Conteúdo do registador para a temperatura:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 não contém nenhuma imagem de firmware para a versão de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nenhum ficheiro de dados do registador para atualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>O registador ligado não é um registador LCD multissensor.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>O firmware para a versão de hardware %1 não é adequado a este registador (versão de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>O ficheiro de dados do registador %1 não tem nenhum ficheiro de firmware ao lado.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Não é possível enviar o comando de atualização de firmware ao registador.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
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
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens rest.:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo em espec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série do sensor:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Conteúdo do registador para a humidade:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Conteúdo do registador para a temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Conteúdo do registador para o ambiente:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Novo ficheiro...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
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
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Não há mais viagens disponíveis.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 não contém nenhuma imagem de firmware para a versão de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Nenhum ficheiro de dados do registador para atualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>O registador ligado não é um registador multiutilização.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>O firmware para a versão de hardware %1 não é adequado a este registador (versão de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>O ficheiro de dados do registador %1 não tem nenhum ficheiro de firmware ao lado.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>O registador não tem o ficheiro de firmware %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Não é possível enviar o comando de atualização de firmware ao registador.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>A escrita do firmware no registador falhou: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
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
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens rest.:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo em espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidade máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidade mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidade média:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumo / Estatísticas</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Nenhum programa deste computador conseguiu abrir este ficheiro:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Nenhum navegador web deste computador conseguiu abrir este endereço:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>A escrita da parte %1 de %2 do firmware no registador falhou: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Não é possível escrever o ficheiro de firmware temporário: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>A cópia do firmware para o registador falhou: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Não é possível escrever o firmware no registador: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>qualquer conta (as permissões deixam outros escrever)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>o seu proprietário %1, que não está no grupo %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>as contas do seu grupo %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>a conta %1 (uma entrada de ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>as contas do grupo %1 (uma entrada de ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>a conta %1 (uma entrada de ACL predefinida, para cada ficheiro criado nela)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>as contas do grupo %1 (uma entrada de ACL predefinida, para cada ficheiro criado nela)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>as contas do grupo %1, que os ficheiros criados ali pelo programa teriam (a pasta não é set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>quem poderia ter posto %1 ali, no caminho até ela</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>qualquer um a quem a sua ACL permita escrever (não foi possível lê-la: não pode abri-lo)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Está numa partilha de rede (CIFS), cujos proprietários e permissões vêm da forma como é montada: monte-a com as opções gid=%1,file_mode=0660,dir_mode=0770 e uid= uma conta desse grupo, ou defina outro caminho remoto.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Está numa exportação NFS, cujos proprietários vêm do servidor: onde a exportação reduz todos os proprietários a um só (all_squash), cada ficheiro é dessa única conta; exporte-a sem all_squash (root_squash mantém os ficheiros próprios de cada conta).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>ID de grupo %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>A pasta de utilizadores %1 pode ser escrita por contas fora do seu grupo %2: %3. O programa não guarda ali nada de seu.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Defina outro caminho remoto, alcançado apenas por pastas do root e das contas do grupo.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Feche-a a essas contas (%1), ou defina outro caminho remoto.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 pertence a %2, e contas fora do grupo %3 da sua pasta podem escrevê-lo: %4. Não foi lido nem escrito.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Veja o que contém; depois feche-o a essas contas ou remova-o (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 não é um arquivo comum (uma pasta, um dispositivo ou um pipe): não foi lido.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 é maior do que um arquivo desse tipo pode ser: não foi lido.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 não foi lido: o caminho até ele passa por %2, um link de outra conta em uma pasta que não pertence nem a você nem a essa conta, que não foi seguido.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 não foi lido: o caminho até ele passa por %2, um link de outra conta em uma pasta em que outros podem gravar, que não foi seguido.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 não foi lido: o caminho até ele passa por %2, um link de outra conta alcançado por meio de %3, que alguém que não seja você ou root pode ter colocado ali; o link não foi seguido.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 não foi lido: o caminho para ele passa por %2, um link com um segundo nome numa pasta em que outros podem gravar, que qualquer pessoa que possa gravar lá lhe poderia ter dado; o link não foi seguido.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 tornou-se uma ligação enquanto era aberto (outro programa ou conta pô-la ali): não foi lido. Abra-o de novo.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>Não é possível escrever %1, pelo que nada foi alterado no registador</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Já alterado no registador: %2. O registador tem de ser configurado novamente.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Nada foi unido: as pastas de temperatura e humidade não contêm registos que formem par.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>A alteração não foi guardada.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>O utilizador %1 foi alterado noutro lugar; a lista é lida novamente.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>A pasta de utilizadores %1 é um ficheiro, não uma pasta: os utilizadores, as palavras-passe e o registo de auditoria não podem ser guardados.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Não é possível escrever na pasta de utilizadores %1: os utilizadores, as palavras-passe e o registo de auditoria não podem ser guardados.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Este caminho inicial é um ficheiro, não uma pasta: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Não foi possível escrever nem guardar para mais tarde entradas do registo de auditoria: perdem-se %1 entradas.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Definições gerais</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Validade da calibração:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Correção hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão de firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viagem atual</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do equipamento</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viagens máx. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Relatório de qualidade</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data calibração:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Correção temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Atualizar datas de calibração</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N.º reposições</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuração / alarmes</translation>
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
        <translation>Extra baixo</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>com atraso</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reposição manual dos alarmes</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botão de paragem ativo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Paragem automática</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Início manual com atraso</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Início autom. por temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a pedido</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre ligado</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinício manual ativo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Duração do registo</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaração de exatidão</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>Ativar TPX</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Adicionar / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar e atualizar dados</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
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
        <translation>Sem confirmação</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilizador / administrador</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome próprio:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>A palavra-passe deve ter pelo menos 6 caracteres, incluindo pelo menos 1 algarismo e 1 maiúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita a palavra-passe:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>N.º de funcionário:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>A conta expira:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nível de acesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Ativo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Palavra-passe expira (dias):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Depois de a palavra-passe expirar, a conta pode ser desbloqueada por:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Adicionar mensagem ao registo de auditoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tempo até terminar a sessão (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registo de auditoria</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produção em lote</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Caminho de produção</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar o PDF do registador</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verificar data e hora &lt;60s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Verificação dupla</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Ativar leitor de código de barras</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Ler sensor (mín./máx., T/H)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo equipamento:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verificar n.º reposições</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Desligar o registador</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar o registador</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verificar versão firm.</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obter calibração do servidor</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín.</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. n.º</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verificar histórico</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Limpar calibração</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posição cal.</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Nív.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar o registador</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste ativo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Pontos de calibração (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Limp.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Obter, aplicar e configurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>N.º pontos:</translation>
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
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informação de calibração</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar traçados de referência e do registador</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Como deixado</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar o processo de calibração</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como encontrado</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primeira calibração</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fich. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Caminho PDF:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fich. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Caminho xTD:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N.º pontos:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidade +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exatidão +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmín/Tmáx</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela de correspondência da câmara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posição de referência</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Volte a ligar o registador para atualizar os dados.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Colocar o registador em modo de administrador.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Colocar o registador em modo de utilizador.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Caminho hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Caminho temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Caminho final:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Declaração a partir de VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaração por lote</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declarações em lote</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Série:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Ler CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Obter da config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verificar CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Criar declaração</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Relatório térmico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos os ficheiros</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reposição</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Atualizar VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Procurar atualização</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registadores / ficheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo de recuperação</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reavaliar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>ALARME</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de equipamentos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuração</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Criar novo ficheiro v7Lcd</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Criar novo ficheiro q8</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carregar modelo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar ficheiro de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar ficheiro Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar ficheiro PDF</translation>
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
        <translation>Fechar este ficheiro</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fechar todos os ficheiros</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obter datas de calibração</translation>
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
        <translation>Criar novo ficheiro v7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ativar todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Desativar todos os ajustes de calibração</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Marcar todas como primeira calibração</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Desmarcar todas como primeira calibração</translation>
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
        <translation>Obter calibração da nuvem</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir ficheiro de calibração</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Separador de produção</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote para Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote para texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote para PDF</translation>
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
        <translation>Cópia de segurança de utilizadores / administrador</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar utilizadores / administrador</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Marcar todas &quot;como encontrado&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Desmarcar todas &quot;como encontrado&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Marcar todas &quot;como deixado&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Desmarcar todas &quot;como deixado&quot;</translation>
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
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>A palavra-passe em modo de administrador não tem limite.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>A data de validade da calibração do servidor não é uma data: o registador não foi configurado.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obter datas de calibração: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obter ficheiro de calibração do servidor: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Não é possível pedir nenhum ficheiro de calibração para este número de série: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registador de dados</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>O ficheiro de calibração do servidor não contém nenhum sensor.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>O ficheiro de calibração do servidor não é para %1: recusado.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Não foi possível manter o ficheiro de calibração do servidor: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>O ficheiro de calibração do servidor foi recusado: um coeficiente não é um número (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Não é possível ler o ficheiro de calibração: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir ficheiros de calibração</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Não foi possível guardar o ficheiro de calibração: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Os novos coeficientes de calibração serão enviados para o registador na próxima configuração.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Os coeficientes de calibração do servidor não foram aplicados: a gravação atual não é de um registador de caixa.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Os coeficientes de calibração do servidor não foram aplicados: não são para o sensor de %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Não tem permissão para configurar registadores.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Nada foi unido: defina primeiro %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Calibração não aplicada: um coeficiente não é um número que o registador possa guardar (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Aplicar calibração ao registador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Apagar a calibração do registador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Atenção: escolheu opções de início que podem ocorrer depois da hora de paragem automática, que termina o registo.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Não foi possível escrever o comando no registador: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>O comando de paragem foi enviado ao registador %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>O comando de início foi enviado ao registador %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>O registador %1 não foi configurado: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Os níveis de alarme de %1 estão fora de ordem: %2 (%3) deve estar acima de %4 (%5). Nada foi gravado no registador.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>A gravação de %1 foi guardada antes de o registador ser configurado: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Não foi possível guardar a gravação de %1 em %2. O registador não foi configurado, para que a sua gravação não se perca.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>A hora de início automático já passou.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>A hora de paragem automática já passou.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registador: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>a gravação não tem controlador</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>não foi possível escrever o modelo PDF do registador</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>os campos do modelo PDF do registador não foram encontrados</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>não foi possível escrever o comando do relógio</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>não foi possível copiar o PDF do registador para o volume</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>não foi possível escrever o cabeçalho do ficheiro de dados</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>não foi possível escrever o comando de desligar</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>não foi possível escrever um comando no registador</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>O modelo selecionado não corresponde ao equipamento atual: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Não escrito: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar o gráfico para a área de transferência.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Guarde primeiro a gravação %1 no computador: o seu comentário é mantido no ficheiro de gravação.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Não foi possível escrever o comentário em %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Este programa gravou %1 de novo desde que este registo foi aberto a partir dele. Abra o ficheiro outra vez para o alterar.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Não foi possível escrever as anotações em %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>As anotações de %1 ficam com o registo até ele ser gravado.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>As anotações de %1 não estavam em nenhum arquivo: a gravação foi salva com elas em %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>As anotações de %1 não estavam em nenhum arquivo e não puderam ser salvas: foram descartadas.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>As anotações adicionadas a %1 não estão em nenhum ficheiro: fechar o registo perde-as. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>O comentário escrito para %1 foi gravado em %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>O comentário escrito para %1 não pôde ser gravado em %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>O comentário escrito para %1 foi descartado.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>A gravação não está em nenhum ficheiro do computador.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>As anotações adicionadas a %1 não estão em nenhum ficheiro: fechar todos os registos perde-as. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Unir: %1 de %2 gravações não puderam ser unidas.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Caminho do registador de temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Caminho do registador de humidade</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Caminho final da união</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Este ficheiro não é uma cópia de memória de registador válida: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Não é possível ler a cópia de memória convertida de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível escrever %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Não foi possível abrir este ficheiro como gravação: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir ficheiro</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Não foi possível ler este modelo: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Só um administrador pode definir a palavra-passe do modelo.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Pasta inicial</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir ficheiro de modelo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Não foi possível ler o ficheiro de gravação: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Hora de início: o formato é %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Não é possível criar nenhum nome de ficheiro para %1: sairia da pasta inicial.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar ficheiro como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Ficheiros de texto (*.txt);;Ficheiros Excel (*.csv);;Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Não é possível guardar ficheiros deste tipo: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 ainda não tem ficheiro: ignorado.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Só um utilizador autorizado a configurar registadores pode selecionar um modelo.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Não é possível ler o ficheiro de modelo: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Pronto: ligue um %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Pronto: ligue um registador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Selecione um modelo</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta pasta inicial não existe: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>A palavra-passe não foi introduzida: a gravação %1 foi fechada.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>O registador foi desligado enquanto a janela estava aberta: nada foi alterado.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Entretanto, outro registo passou a ser o atual: nada foi alterado.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, desligue o registador: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Parado, pronto para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>em atraso</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (ficheiro)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>O ficheiro de utilizadores %1 não existe.
Criá-lo com o administrador integrado?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Não é possível escrever o ficheiro de utilizadores %1. O programa termina.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilizador: %3 (n.º %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Não é possível escrever o registo de auditoria em %1. As entradas são mantidas e escritas assim que possível.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Caminho de destino da cópia de segurança</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Cópia de segurança concluída.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Êxito</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Falha na cópia de segurança.
Erro</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Caminho de restauro</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauro concluído.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Êxito
Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Falha no restauro.
Erro</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Atenção!

Palavra-passe incorreta, tente novamente...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nome de utilizador já existe: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Remover definitivamente os %1 utilizadores desativados?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Alterar tempo limite: %1 min</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Caminho de calibração do registador</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Caminho PDF do relatório de calibração</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir ficheiro de referência da calibração</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; não é um número: o valor é mantido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; não é um número de pontos válido (1 ou mais): o valor é mantido.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Não foi possível guardar as definições em %1; as definições guardadas não foram alteradas.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Certificado de calibração não escrito: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Ficheiro de calibração não escrito: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; não é um único número: nada foi guardado. Escreva o separador decimal como &quot;.&quot;, sem separadores de milhares.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; não é um único número: nada foi guardado. Escreva o separador decimal como &quot;.&quot; ou &quot;%2&quot;, sem separadores de milhares.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Só um administrador pode abrir as preferências.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>A produção foi desligada ao terminar a sessão.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Só um administrador pode fazer a cópia de segurança ou restaurar a pasta de utilizadores.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Só um utilizador com o direito de configurar pode executar a produção.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Só um utilizador com o direito de configurar pode atualizar o firmware.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Nome de utilizador desconhecido ou palavra-passe errada.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>O registo de auditoria contém mais do que a cópia de segurança e foi mantido como está: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Reinicie a aplicação...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>A curva e o fundo do gráfico eram ambos pretos: as cores do gráfico foram repostas nos valores predefinidos. As restantes definições não foram alteradas.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>O ficheiro de calibração do servidor não foi aceite: nenhum registo está selecionado.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Calibração não definida: o registo atual não pertence a nenhum registador.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>O modelo do certificado coloca textos uns sobre os outros: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>A escrita no registador ainda está em curso: a gravação será fechada quando terminar.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>A escrita no registador ainda está em curso: todas as gravações serão fechadas quando terminar.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>A escrita no registador ainda está em curso: abra ou crie a gravação novamente quando terminar.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Não é possível escrever o registo de auditoria em %1 nem manter as suas entradas no disco: perdem-se se o programa terminar antes de ser possível escrevê-lo.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: o registador não pode guardar os caracteres %3.
Nada foi gravado no registador.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Entradas do registo de auditoria à espera de serem escritas: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Entradas do registo de auditoria à espera de serem escritas: %1 (não é possível guardar mais no disco)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Relatório de calibração: selecione a gravação do registador cujo certificado pretende.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>O relatório de calibração fecha todas as gravações abertas e abre as gravações da pasta %1.
Continuar?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>O número de pontos ainda não está definido: escreva 1 ou mais, ou prima &quot;%1&quot; para os valores predefinidos do relatório.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>O seu nome &quot;%1&quot;: o registador não consegue guardar as letras %2. Guardará &quot;%3&quot; como nome de quem o configurou.
Configurar o registador com este nome?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>O registador %1 não foi configurado: nada foi escrito nele.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>O registador guarda uma palavra-passe de no máximo 16 bytes: esta ocupa %1, pois as letras fora de A a Z ocupam dois ou mais bytes cada. A palavra-passe não foi alterada.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Registador ligado: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Ficheiro de gravação: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Recusado: os direitos da sua conta não o permitem.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>O número de funcionário %1 pertence a %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauração cancelada</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: abra ou selecione primeiro o registo da calibração.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>O relatório de calibração está desligado: marque &quot;%1&quot; para encontrar os pontos de ajuste e calcular.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidade interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Não é possível abrir arquivos agora.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>O nome %1 lê-se como o do usuário %2: a alteração não é guardada.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>O nome %1 contém um carácter que não se vê (%2): a alteração não é guardada.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Os utilizadores, as palavras-passe e o registo de auditoria não podem ser guardados ali.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 contém outra gravação. Substituí-la substitui as suas amostras, o seu comentário e as suas %2 anotações pelos de %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>O seu comentário: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Substituí-la?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 é só de leitura: não foi alterado.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não guardado: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>O ficheiro de utilizadores contém contas que violam as regras desta versão (foi uma versão anterior que as guardou). Funcionam como antes. Corrija-as no separador Utilizador / administrador: dê outro nome ou remova a conta; uma alteração que mantenha ou dê um nome que viole uma regra não é guardada.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom ao ecrã</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar legendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabela de estatísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Definir a gama do gráfico para o PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Definir a gama do gráfico para o PDF de humidade</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Definir início do relatório</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Definir fim do relatório</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Luz int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>O programa termina. O caminho remoto é a definição filePathUA em %1 (modeRemoteFilePathUA=0 ali usa em vez disso a pasta de utilizadores própria desta conta).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>O comentário escrito para %1 não pode ser guardado em nenhum ficheiro: fechar descarta-o. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>As anotações de %1 não estão em nenhum ficheiro até o registo ser guardado: entretanto, uma cópia de recuperação guarda-as.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>As anotações de %1 não estão em nenhum ficheiro, e os direitos da sua conta não permitem guardá-las.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>As anotações de %1 não estavam em nenhum ficheiro e não puderam ser guardadas: uma cópia de recuperação guarda-as, e o próximo arranque coloca-as num ficheiro.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>O que foi adicionado a %1 não está em nenhum ficheiro, e a sua cópia de recuperação não pôde ser escrita.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Quando o programa terminou às %1, não pôde mostrar a ninguém o que fez: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Foi encontrada uma cópia de recuperação do que foi adicionado a %1 na sessão de %2: os direitos dessa conta não permitem guardá-la, por isso foi descartada.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Uma cópia de recuperação guarda o que foi adicionado a %1 na sessão de %2, e não foi possível nomear um ficheiro para isso: fica em %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Uma cópia de recuperação guarda o que foi adicionado a %1 na sessão de %2: não pôde ser colocado em %3, e fica em %4 para o próximo arranque.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Uma cópia de recuperação guardou o comentário e as anotações adicionados a %1 na sessão de %2 (%3): estão agora em %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Uma cópia de recuperação guardou o comentário escrito para %1 na sessão de %2 (%3): está agora em %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Uma cópia de recuperação guardou as anotações adicionadas a %1 na sessão de %2 (%3): estão agora em %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>O que foi adicionado antes a %1 está guardado numa cópia de recuperação: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>O que foi adicionado antes a %1 é mostrado de novo: %2 contém-no.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>O que foi adicionado antes a %1 está em %2: abra-o para o ver.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Um gráfico de vários registos não guarda anotações: nada foi adicionado. Mostre um só registo para o anotar.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>O registo de %1 não pode guardar anotações (só os registos LCD multissensor as guardam): nada foi adicionado.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Recusado: os direitos da sua conta não permitem guardar, e uma anotação só é guardada no ficheiro do registo: nada foi adicionado.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>O registo de %1 foi transferido e adicionado à lista: é mostrado assim que terminar o que está a escrever.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: a alteração não é guardada.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>pasta de cópia de segurança</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>O ficheiro de utilizadores %1 não é aceite. Fica como está e o programa termina.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Para voltar a arrancar, reponha à mão o ficheiro de utilizadores de uma cópia de segurança: ponha este ficheiro de parte (guarde-o para quem o examinar) e copie o ficheiro &quot;ua.bin&quot; de uma pasta de cópia de segurança da pasta de utilizadores para %1, por exemplo:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Sem cópia de segurança, ponha apenas o ficheiro de parte: o próximo arranque cria um ficheiro de utilizadores só com o administrador incorporado (palavra-passe vazia) e regista-o no registo de auditoria.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 é uma ligação, não um ficheiro da pasta: não foi lido.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 está na pasta onde o programa guarda os seus utilizadores, o registo de auditoria ou as definições. Nada foi escrito aí; escolha outro local.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 é um ficheiro que o programa volta a ler (um ficheiro de calibração ou o registo de produção). Nada foi escrito aí; escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura média:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética média:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.máx.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.mín.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.méd.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>H.máx.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>H.mín.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>H.méd.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>L.máx.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>L.mín.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>L.méd.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registos:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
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
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número da viagem:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viagens rest.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética média:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores ativos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Tempo de viagem:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo em espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de paragem:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Parado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Ficheiro criado em:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Este caminho inicial é um ficheiro, não uma pasta: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>A sua pasta é um ficheiro.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Não há mais espaço livre no disco.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>O ficheiro excederia o tamanho permitido pelo sistema.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Não há permissão para escrever aí: a pasta ou o disco está protegido contra escrita.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Uma pasta tem este nome.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>O sistema indica: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Esta pasta inicial não existe: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Não foi possível guardar o ficheiro: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Não é possível criar o arquivo temporário %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>nenhuma pasta temporária privada</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Não é possível gravar o arquivo temporário %1: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>O texto não foi lido: a cópia que o programa guarda na memória, lida através de /proc/self/fd, não pôde ser criada ou alcançada (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>a resposta do servidor é inválida (comprimida, sem que tal fosse pedido)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>a resposta do servidor excede %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>nenhuma resposta completa do servidor em %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>nenhum servidor do fabricante definido</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>sem resposta do servidor (tempo esgotado)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>o servidor respondeu HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>a resposta do servidor está malformada (uma linha de cabeçalho ou de bloco é demasiado longa, ou a divisão está danificada)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>não foi possível iniciar o pedido</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 não é um ficheiro normal do próprio programa (uma ligação, um ficheiro especial, um ficheiro com um segundo nome ou o ficheiro de outra conta): não foi lido nem escrito.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 é maior do que um ficheiro deste tipo pode ser: não foi lido nem escrito.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>A pasta %1 é uma ligação para outra pasta: %2 não foi lido nem escrito lá.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>A pasta %1 não é a pasta de utilizador com que o programa foi iniciado (a sua partilha ou unidade pode não estar disponível, ou outra pasta foi posta no seu lugar): %2 não foi lido nem escrito aí.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>O ficheiro de utilizadores %1 está em falta na pasta de utilizador %2: %3 não foi lido nem escrito aí.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 está a ser escrito por outra janela, programa ou conta: não foi escrito agora. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 não é um ficheiro de bloqueio do próprio programa (está lá uma ligação, um ficheiro especial, uma pasta ou um ficheiro de outra conta): %2 não pode ser escrito até que seja removido. Remova-o, ou peça ao proprietário dessa pasta que o faça.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 não é um bloqueio do programa e nenhuma janela o mantém: %2 não pode ser gravado até que seja removido. Remova-o ou peça ao proprietário dessa pasta.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>O caminho até %1 passa por %2, um link de outra conta em uma pasta que não pertence nem a você nem a essa conta: o link não foi seguido, e o arquivo não foi lido nem gravado.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>O caminho até %1 passa por %2, um link de outra conta em uma pasta em que outros podem gravar: o link não foi seguido, e o arquivo não foi lido nem gravado.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>O caminho até %1 passa por %2, um link de outra conta alcançado por meio de %3, que alguém que não seja você ou root pode ter colocado ali: o link não foi seguido, e o arquivo não foi lido nem gravado.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 não foi lido: a cópia do seu texto que o programa guarda na memória, lida através de /proc/self/fd, não pôde ser criada ou alcançada (%2). O arquivo em si está como estava.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 é um bloqueio deixado por %2: o programa que o mantinha já não está em execução, e não pode removê-lo dessa pasta. %3 não pode ser gravado até que seja removido: peça ao proprietário ou a um administrador que o remova.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 tem um segundo nome (uma ligação física que outra conta ou programa criou para ele), através do qual pode ser alterado sem que se note: não foi lido nem escrito. Copie-o para um novo ficheiro e coloque a cópia no seu lugar, o que acaba com o segundo nome.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>O caminho para %1 passa por %2, um link com um segundo nome numa pasta em que outros podem gravar, que qualquer pessoa que possa gravar lá lhe poderia ter dado: o link não foi seguido, e o ficheiro não foi lido nem escrito.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>Não foi possível colocar %1 no lugar (%2): nada foi alterado.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>a pasta foi movida ou substituída durante a restauração</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>Não foi possível colocar %1 no lugar (%2) e nem todos os arquivos já substituídos puderam ser repostos: o próximo início do programa os repõe.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>um link, uma pasta ou um arquivo especial tem o seu nome</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>a pasta foi movida ou substituída enquanto os ficheiros eram gravados</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>O volume do registador %1 contém um ficheiro inesperado: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>O volume do registador %1 contém um ficheiro maior do que a memória do registador: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 não é um arquivo comum: um link, um pipe ou um dispositivo tem este nome. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 é um link de outra conta em uma pasta em que outros podem gravar: ele não foi seguido. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 é um link de outra conta alcançado por meio de %2, que alguém que não seja você ou root pode ter colocado ali: ele não foi seguido. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 não é mais o arquivo que foi aberto: ele foi substituído ou movido desde então. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 foi criado por outro programa enquanto este ficheiro era guardado: fica como está. Nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 é um link de outra conta em uma pasta que não pertence nem a você nem a essa conta: ele não foi seguido. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 é um link com um segundo nome numa pasta em que outros podem gravar: qualquer pessoa que possa gravar lá poderia ter-lhe dado este nome, por isso não foi seguido. Nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 tem um segundo nome (uma ligação física para ele noutro local), através do qual pode ser alterado sem que se note: nada foi gravado. Copie-o para um novo ficheiro no seu lugar, o que acaba com o segundo nome, ou grave com outro nome.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 pertence a outra conta (%2): nada foi gravado. Guarde com outro nome, ou peça a %2 que o remova.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 é mantido: contém o que falta a esta gravação.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>O comentário e as anotações de %1 são mantidos.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>O comentário de %1 é mantido.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>As anotações de %1 são mantidas.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Não guardado de novo: %1 já contém esta gravação.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Nada foi escrito em %1: o que o substituiria não tem amostras que ele contém.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 é a pasta de outra conta, ou uma que não pôde ser fechada aos outros: o programa não guarda ali nada de seu. Escolha outra pasta, ou peça ao seu proprietário que lha ceda.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 é uma ligação, ou o caminho até ela passa por uma ligação que o programa não segue: o programa não guarda ali nada de seu. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 não pôde tornar-se uma pasta sua (%2): o programa não guarda ali nada de seu.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Alterações de registos interrompidas pelo fim do programa antes de as suas entradas serem escritas: %1. A trilha de auditoria indica agora como terminou cada uma.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Os registos danificados do diário de registos foram postos de parte em %1: a trilha de auditoria menciona-os.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 não foi alterado: a sua entrada na trilha de auditoria não pôde ser guardada primeiro no disco.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>pertence a outra conta (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>é só de leitura</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Guardado: %1 (%2 não pôde ser substituído: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ID de utilizador %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 foi alterado enquanto estava a ser gravado (outra janela, programa ou conta substituiu ou moveu o ficheiro ou a sua pasta): nada foi gravado. Tente novamente.</translation>
    </message>
</context>
</TS>
