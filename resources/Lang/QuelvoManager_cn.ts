<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>警報</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Status of a recording: no alarm level was triggered (not the word of a button).</extracomment>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>AuditSpool</name>
    <message>
        <source>%1 is a link, a file or another account&apos;s folder: audit trail entries that cannot be written are not kept there.</source>
        <translation>%1 是連結、檔案或其他帳戶的資料夾：無法寫入的審計追蹤條目不會保存在那裡。</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[损坏的字节: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[此日的前 %1 個位元組未顯示：此日過大，無法完整顯示]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>自第 %1 位元組起：%2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>一行不是項目標頭的內容</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>一則含有項目不會含有之字元的訊息</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>一則看起來像項目標頭的訊息</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>一個未以空行結束的項目</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>一行比任何項目都長的內容</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>一個不完整的項目</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>程式名稱</translation>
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
&lt;li&gt;偏好設定：配置設定檔可匯出為 JSON 文件，也可從中匯入。&lt;/li&gt;
&lt;li&gt;偏好設定：記錄器 PDF 圖表的 X 與 Y 範圍可手動設定。&lt;/li&gt;
&lt;li&gt;圖表主題：白色、灰色與深色。&lt;/li&gt;
&lt;li&gt;記錄器時區取自所選地點，含夏令時間。&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>由 %1 軟體團隊開發</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>點數不足以進行擬合。</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>多個點的參考值相同，無法確定所有係數。</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>求解失敗 (%1)。</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>有係數不是有限數值。</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>多個點的參考值相同，無法確定斜率。</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>未進行溫度擬合：校準文件的點數少於其 %1 點；保留其係數。</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>未進行溫度擬合：%1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>有調整值不是有限數值。</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>未進行濕度擬合：校準文件的點數少於其 %1 點；保留其係數。</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>未進行濕度擬合：%1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>記錄器誤差 (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>記錄器誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>誤差趨勢 (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>誤差趨勢 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>調整後誤差 (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>調整後誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>調整後趨勢 (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>調整後趨勢 (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>溫度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>濕度 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>誤差 (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>誤差 (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1：無法開啓參考文件</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>少於四個欄位</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>沒有日期與時間</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>日期或時間不存在</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>數值不是數字</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1：跳過 %n 行，第一行：第 %2 行 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>溫度 (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>內部 </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>內部濕度</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>外部 </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> 差值:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>參考</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>誤差</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>正在初始化 CalCert 自動流程...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>選擇記錄器:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>設置調整前:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>設置調整後:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>設置調整:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>檢查結果:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>建立 CalCert 報告:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1：文字大小 %2 不在 1 到 300 之間。</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>證書圖像 %1 不存在。</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>證書圖像 %1 不是 JPEG 文件。</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>證書模板第 %1 行 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>證書模板最後放置的一行</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>證書模板 %1 不存在。</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>無法建立證書文件。</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>無法寫入證書文件（libharu 錯誤 0x%1）。</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>無法將證書保存為 %1：%2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>證書文件發生 libharu 錯誤 0x%1。</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>As found</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>As left</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Offered T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Reading T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Reading Amb.T.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Offered RH</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Reading RH</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptance Criteria</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>無法寫入設定點文件 %1：%2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>無法寫入校準表文件 %1。</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>無法寫入校準表文件 %1：%2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>證書模板第 %1 行 &quot;%2&quot; 與第 %3 行 &quot;%4&quot; 重疊。</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>證書模板第 %1 行 &quot;%2&quot; 與證書的表格重疊。</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>證書圖片 %1 無法以比例 %4 放置於 %2, %3。</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>伺服器傳來空文件</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>儲存的設定已損壞，保持原狀。</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>設定檔已在別處變更；已重新讀取。</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>範本按鈕已在別處變更；已重新讀取。</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>無法訪問共享文件夾 %1。</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>未選擇韌體文件。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>記錄器類型:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>目前韌體版本:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新韌體文件:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新韌體版本:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>檢查韌體</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啓動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>韌體升級... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啓文件</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>沒有可升級的記錄器。</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>記錄儀沒有序列號：更新模式之後將無法再找到它。未作任何更改。</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>韌體文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 是其他記錄器型號的韌體。</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>無法轉換韌體文件 %1。</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 是硬體版本 %2 的韌體；此記錄器的硬體版本為 %3。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待記錄器重新啓動...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>準備韌體升級</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>無法寫入備份文件 %1。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>上傳韌體</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>重新啓動記錄器</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>無法將記錄器切換到升級模式；備份保存在 %1。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>正在上傳韌體...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>無法寫入時鐘命令。</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>韌體上傳失敗：%1 備份保存在 %2。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>正在重新配置記錄器...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>記錄器重新連接後是另一型號；未寫回其配置。備份保存在 %1。</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>無法讀回備份文件 %1。</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>記錄器在寫回配置前已拔出；備份保存在 %1。</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>找不到記錄器 PDF 範本的欄位</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>無法寫入時鐘命令</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>無法寫入數據文件標頭</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>無法將記錄器 PDF 複製到磁碟</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>無法寫入命令</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>此記錄沒有驅動程式</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>無法寫回配置：%1。備份保存在 %2。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>升級完成...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>只有具備配置權限的用戶才能升級韌體。</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>無法寫入韌體映像 %1：%2</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>韌體文件 %1 的副檔名不是 &quot;.hex&quot;。</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>無法讀取韌體文件 %1。</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>韌體文件 %1 沒有以結束記錄結尾。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>韌體文件 %2 的第 %1 行不是 HEX 記錄。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>韌體文件 %2 的第 %1 行校驗和錯誤。</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 不是此記錄器的韌體映像：%2 位元組，應為 %3。</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>韌體映像 %1 已損壞：校驗和為 %2，應為 %3。</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 既不是 &quot;.hex&quot; 也不是 &quot;.vkx&quot; 韌體文件。</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>無法讀取韌體映像 %1。</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>無法存取 %1 首頁</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>無法載入頁面 %1。請檢查本電腦的網際網路連接，然後重試。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>請確認選擇了正確的當地時區。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>要更改時區，請前往「偏好設定」</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>只有管理員可以在「偏好設定」中更改時區。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>LCD 選單</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>目前數值</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>平均活躍溫度</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>警報</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># 記錄數</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 時間</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電量</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD 選項</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>顯示警報</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>溫度/濕度交替顯示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>濕度大字 / 溫度小字</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>顯示溫度/30秒</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 範圍</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>設置最大 / 最小</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>設定文件 %1 已損壞，無法讀取，不予使用。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>設定文件 %1 已損壞，無法讀取。已保存為 %2，不予使用。</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>重新載入記錄器: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>拒絕的韌體文件名：%1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>伺服器上的韌體清單沒有有效文件。</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>無法從伺服器取得校準係數：%1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>校準證書更新失敗：%1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>伺服器上找不到校準文件。</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>無法從伺服器取得校準文件：%1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>無法從伺服器取得韌體清單：%1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>伺服器上找不到升級資訊:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>伺服器的校準係數不適用於此記錄器。</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>已下載新的校準係數，將在下次配置時傳入 uKeg。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新的校準日期為：%1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校準到期日為：%1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校準證書描述已更新:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校準證書日期已更新:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>無法寫入韌體文件：%1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>無法下載韌體文件：%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>有新版本可用: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>要進行此升級嗎？</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>此程式已是最新版本: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>文件已成功保存:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>數據文件 %1 已損壞：其文件頭不屬於此記錄器型號。記錄器未下載。</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>無法讀取數據文件 %1。記錄器未下載。</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>讀取數據文件 %1 之前記錄器已被移除。未下載任何內容。</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>%1 的校準文件未被採用：目前已是另一個記錄。</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>匯出僅包含 %1 型號的記錄。未包含：%2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>數據文件 %1 比其文件頭短，可能仍在寫入：將再次讀取。尚未下載任何內容。</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>多記錄器報告僅包含多感測器 LCD 記錄。未包含：%1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>報告僅包含 %1 的記錄。未包含：%2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>記錄的更改被程式結束中斷：%1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>自動保存無法寫入 %1 的以下檔案：</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>無密碼</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設置密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>再次輸入新密碼</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>密碼最長 16 個字元</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>此記錄器 / 文件受密碼保護。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>%1 秒後可再次嘗試。</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>L</source>
        <translation>低</translation>
    </message>
    <message>
        <source>N</source>
        <translation>中</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序列號:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質報告                       文件被建於:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quelvo 病毒熱處理規程    文件建立於:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>The old file %1 cannot be removed.</source>
        <translation>無法刪除舊文件 %1。</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>沒有可寫入範本的單感測器 LCD 記錄器。</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>記錄器範圍 %1 至 %2 已損壞：未寫入範本。</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>PDF 程式庫無法建立文件。</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設置</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>設備類型:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>多次使用智能記錄器</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定行程時長:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>溫度單位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>溫度範圍:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啓:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開啓 時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止 時間:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>配置者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>配置於:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數 &amp; 配置</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>溫度.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>超出參數.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設置</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>警報狀態/統計</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>總結/統計                               文件被建於:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>此 uKeg 在 -40°C 至 -10°C 範圍內精度為 +/-0.5°C，在 -10°C 至 80°C 範圍內為 +/-0.3°C（-40°F 至 14°F 為 +/-0.9°F，14°F 至 176°F 為 +/-0.6°F），解析度為 0.01°C (°F)，已在 Brelvana Recorders 校準箱中完成溫度校準。</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)，已在 Quelvo 校準箱中完成校準。</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>所用參考設備可溯源至美國國家標準與技術研究院 (NIST)。設備:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>無法寫入記錄器 PDF 範本 %1。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>濕度 ％R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>週期開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>週期結束:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>週期時長:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>記錄器數量:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]最高:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]最低:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>熱點與冷點</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高點與低點</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>本報告由以下原始數據集生成:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>文件建立者:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 ±0.2°C，解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>此 v7Lcd 在 -40°C 至 +130°C 範圍內精度為 ±0.3°C。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 ±0.3°C。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>此 v7Lcd 在 0%RH 至 90%RH 範圍內精度為 ±2.0%RH。</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>所用參考設備可溯源至美國國家標準與技術研究院 (NIST)。</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>一次性 內部溫度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>多次使用 溫度/濕度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>多次使用 外部溫度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>多次使用 內部溫度</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>多次使用 高溫</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>多次使用 內部溫度/濕度</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)，已在 Quelvo 環境試驗箱中完成測試。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延遲啟動中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>説明書</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始計時</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記錄已滿</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止計時</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>時間/日期 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#記錄數</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大濕度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小濕度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均濕度:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>此 v7Lcd 在 -40°C 至 +80°C 範圍內精度為 +/-0.2°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)，已在 Quelvo 校準箱中完成校準。</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度聲明: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Mu 在 -40°C 至 +80°C（-40°F 至 +176°F）範圍內溫度典型精度為 +/-0.2°C，響應時間 (T63%) 2 秒，解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Mu 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此 v7Lcd 在 0 至 100%RH 範圍內相對濕度典型精度為 1.8 %RH，響應時間 (T63%) 4 秒，解析度為 0.01 %RH。</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>此 v7Mu 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)，已在 Quelvo 校準箱中完成校準。</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 v7HT 在 -40°C 至 +125°C（-40°F 至 +257°F）範圍內精度為 +/-0.2°C，解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此 v7MuH 在 0 至 100%RH 範圍內相對濕度典型精度為 1.8 %RH，響應時間 (T63%) 4 秒，解析度為 0.01 %RH。</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此 v7Mu 在 -40°C 至 +80°C 範圍內精度為 +/-0.3°C（-40°F 至 +176°F 範圍內為 +/-0.6°F），解析度為 0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>內部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>%1: %2</source>
        <comment>legend entry: recording, channel</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No readings: %1</source>
        <translation>無讀數：%1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>內部濕度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>內部光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部溫度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>溫度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>濕度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>環境溫度 (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>等待條碼序列號</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>正在停止 v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>正在停止 v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>正在停止 v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>保存 VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>保存記錄器 PDF</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>讀取感測器</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>檢查版本</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>檢查版本：錯誤</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>從伺服器取得校準調整設定</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>錯誤：無法從伺服器取得校準文件：%1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>錯誤：找不到校準文件...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>取得校準日期</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>關閉記錄器</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷史記錄</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>溫度誤差 = %1°C
此記錄器未配置！</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>溫度誤差 = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>濕度誤差 = %1%
此記錄器未配置！</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>濕度誤差 = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>記錄器日期與時間 = %1
誤差：%2 秒。</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>記錄器類型錯誤。範本 = %1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>載入範本: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>配置記錄器</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>複查...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完成...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>錯誤：未採用校準文件...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>生產限值「%1」不是數字：請在「生產」分頁重新設定限值。</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>錯誤：序列號 %1 無法保存，因此未被使用：%2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>主文件夾</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>建立子文件夾依據:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日期 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>使用分隔符 &apos;|&apos; 後的文件名</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - 安大略省與魁北克省 - 大部分地區&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定地點的目前時間:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>溫度單位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 分隔符:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小數點:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>平均活躍溫度活化能 (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>開始按鈕延時 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>啓用聲音</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>停用自動升級</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>偵測到記錄器時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>切換分頁</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>在文件名中加入日期與時間。</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>保存 VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啓 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動重新載入</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>按鈕提示音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>警報提示音</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>顏色 / 線寬 / 主題</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>很高警報</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高警報</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低警報</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>很低警報</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>縮放至螢幕大小</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>顯示標題</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>顯示統計</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>顯示統計表</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>序列號 (多記錄器)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>填充樣式</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>數據</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>數據選項:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>加入規格</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>加入警報</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>加入統計</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>加入數據</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>不用顏色</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>彩色文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>多記錄器依日期與時間同步</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>多記錄器從第一筆記錄同步</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 顏色 / 線寬</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範圍</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範圍</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>從圖表取得範圍</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 起點</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終點</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF 選項。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>在本程式產生的 PDF 中加入數據</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>建立後開啓 PDF</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>原始數據模式</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>內部溫度=已調整 / 外部溫度=原始</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>強制 LCD 常亮</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>校準前狀態 (將校準文件保存在 dAV 路徑)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用戶 / 管理員</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>用戶 / 管理員設定路徑</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>遠端路徑</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert 伺服器位址</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP 用戶名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP 密碼</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>編輯設定檔</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>範本文件:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部匯入</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生產</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定地點的目前時間: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>地點:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主文件夾</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>請重新啓動程式。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校準路徑</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 用戶 / 管理員路徑</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啓範本文件</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>保存設定檔</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>無法將設定檔保存到 %1：%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>開啓設定檔</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>預設</translation>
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
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>內部濕度 %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>內部光照</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>很高警報:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>很高警報前的連續延時:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>很高警報前的累計延時:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>很高超出參數:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高警報:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高警報前的連續延時:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高警報前的累計延時:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高超出參數:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低警報:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低警報前的連續延時:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低警報前的累計延時:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低超出參數:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>很低警報:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>很低警報前的連續延時:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>很低警報前的累計延時:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>很低超出參數:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>數據</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設置</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>多次使用:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>溫度單位:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>濕度單位:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>光照單位:</translation>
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
        <translation>溫度範圍:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>濕度範圍:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>光照範圍:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啓:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開啓 時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止 時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記錄時長:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>已調整校準:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數 &amp; 配置</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始計時</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記錄已滿</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止計時</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延時開啓中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>下載時間:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序列號:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>累計計數:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設置</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>範本 #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>圖片:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>範本 #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啓文件</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啓範本文件</translation>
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
        <translation>無法讀取使用者檔案。</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - 用戶：%2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>您已被登出：您的帳戶已被移除。</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>您已被登出：您的帳戶已被停用。</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>您已被登出：您的帳戶已過期。</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 包含備份不會寫入的文件：%2。未恢復任何內容。</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 中沒有校驗文件 &quot;check.txt&quot;：它不是備份。未恢復任何內容。</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>%1 中的文件超出了用戶文件夾所能容納的大小：未恢復任何內容。</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>%1 中的文件與其校驗文件 &quot;check.txt&quot; 不符：備份已損壞或被更改。未恢復任何內容。</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 正被另一個窗口使用，未被替換：未恢復任何內容。</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>無法在 %1 中計算失敗的登入：改在此電腦的 %2 中計算。</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>其他視窗、程式或帳戶正在計算失敗的嘗試（%1）：此次嘗試未經檢查。請稍後再試。</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>此次嘗試未經檢查：%1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>還原期間使用者資料夾 %1 已被移動或取代：未還原任何內容。</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>無法開啟使用者資料夾 %1（%2）：未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>無法讀取 %1（%2）：未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 在還原期間已變更：未還原任何內容。</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>無權限</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>active</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>新增帳戶：%1（%2）</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>移除帳戶：%1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>權限 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>密碼已更換</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>前一個密碼已更換</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>帳戶變更：%1（%2）</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>沒有帳戶變更</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>另有 %1 筆，直到「%2」</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 沒有可登入的啟用管理員：未還原任何內容。</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>此日由備份資料夾 %1 還原：此項之後的項目為該處的副本</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>項目由備份資料夾 %1 還原：此項之後的項目來自該處的副本</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 已由其副本延伸（%2 位元組，SHA-256 %3），新增 %4 個項目，前有一個說明其為還原的項目：%5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>自 %1 還原開始（第 %2 部分，共 %3 部分）：%4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>自 %1 還原（第 %2 部分，共 %3 部分）：%4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>自 %1 還原：程式在其檔案放置完成後、寫入此項之前結束：檔案保持原位，如其意圖項目所列</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>無法讀取被取代的使用者檔案</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>已建立 %1：%2 位元組，%3 個帳戶，SHA-256 %4；%5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>已取代 %1：%2 位元組，%3 個帳戶，SHA-256 %4；%5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 保持原樣：其內容多於其副本（多 %2 位元組）</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 保持原樣：自第 %2 位元組起與其副本不同（其為 %3 位元組，副本為 %4）</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 會附加到 %2，但 %2 並非以完整項目結尾：未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 含有程式的項目不會含有的內容，%2：未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>已由副本建立 %1（%2 位元組，%3 個項目，SHA-256 %4），前面加上一個說明其為還原的項目：%5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 已由相同位元組的副本取代（%2 位元組，SHA-256 %3）</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>自 %1 還原開始：%2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>自 %1 的還原會變更的內容超過稽核軌跡的一個項目所能列出的：請分次還原。未還原任何內容。</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>無法將還原的稽核軌跡項目保存在磁碟上：未還原任何內容。</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>自 %1 還原失敗：%2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>還原因程式結束而中斷：已將其放置的內容復原（之後有新增項目的日期會保留它們）</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>自 %1 還原：%2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>未還原任何內容</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>自 %1 還原遭拒：%2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%2 至 %3 之間有 %1 筆稽核軌跡項目無法保存</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>檔案在最後一筆記錄之前結束</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>最後一筆記錄之後還有 %1 個位元組</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>使用者名稱 %1 屬於兩個帳戶</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>使用者 %2 的名稱 %1 含有一個不顯示的字元 (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>使用者 %2 的名稱 %1 讀起來與使用者 %4 的名稱 %3 相同</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>使用者 %2 的名稱 %1 以前已給了使用者 %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>沒有任何啟用中的使用者擁有管理員權限</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>它被拒絕：%1。</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 作為使用者檔案被拒絕，%2：沒有還原任何內容。</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 的名稱像是程式的還原資料夾，但其中沒有任何東西表明是程式建立了它：它連同其中所有內容都保持原樣</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>（第 %1 部分，共 %2 部分）</translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>記錄 %1（無使用者名稱）</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>使用者 %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>%1 的帳戶到期時間的時間規格位元組為 0x%2，本程式不寫入此值</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>%1 的帳戶到期時間不含本程式所寫入形式的日期與時間（位元組 %2）</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>員工編號</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>啟用中的帳戶</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 使用了尚未命名記錄的名稱，本程式從不寫入此名稱</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 項</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>檔案的記錄 %1 沒有使用者名稱，卻含有%2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>其中含有帳戶記錄，而不只是已放棄的名稱</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>無法寫入名稱歷史 %1：%2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>被拒絕</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 作為名稱歷史被拒絕，%2：未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 含有名稱歷史卻沒有其使用者檔案：這不是備份。未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 除其副本的名稱外，另保留使用者資料夾中 %2 個已放棄的名稱</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 已與使用者檔案一同寫入：%2 個已放棄的名稱</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 含有違反此版本規則的帳戶，每次管理員登入時都會告知：%2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>另外 %1 個</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>管理員可在「使用者 / 管理」分頁更改此設定。</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>目前沒有管理員能以此使用者檔案登入：請結束程式；下次啟動時會說明如何放回備份的使用者檔案。</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>帳戶 %1 已於 %2 到期。</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>帳戶 %1 未啟用。</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>帳戶到期 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>員工編號 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>名字 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>其名稱保留為已放棄：%1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>姓氏 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>將不再有任何啟用中的管理員</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>沒有管理員能以其登入（%1）</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>%1 之後將沒有管理員能登入，而使用者 %2 可登入至 %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>密碼更新 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>管理員 %1 已於 %2 到期</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>管理員 %1 沒有帳戶到期時間</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>管理員 %1 沒有登入可核對的密碼</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>管理員 %1 未啟用</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>使用者檔案將有 %1 筆記錄，超過其可容納的 %2 筆</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>解鎖者 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>沒有使用者檔案 %1，也無法在那裡建立：在能建立之前，沒有人能登入。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>用戶管理新密碼。
請輸入舊密碼，並輸入兩次新密碼。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用戶名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需 6 個字元，其中至少 1 個數字和 1 個大寫字母。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>新密碼至少需要 6 個字元，其中包含一個數字和一個大寫字母。</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>舊密碼錯誤。</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>用戶管理新密碼。
尚無舊密碼：請輸入新密碼兩次。</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>用戶管理登入</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用戶名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用戶名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>%1 秒後可再次嘗試。</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>屆時會核對您的嘗試。</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>新 kPod 文件...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>沒有可升級的記錄器數據文件。</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>連接的記錄器不是箱式記錄器。</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>記錄器沒有命令文件 %1。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>無法向記錄器發送韌體升級命令。</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>向記錄器寫入韌體失敗：%1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>無法向記錄器發送韌體安裝命令。</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>新文件...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>沒有可用的行程。</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 沒有硬體版本 %2 的韌體映像。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>沒有可升級的記錄器數據文件。</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>連接的記錄器不是單感測器 LCD 記錄器。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>硬體版本 %1 的韌體不適用於此記錄器 (硬體版本 %2)。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>記錄器數據文件 %1 旁沒有韌體文件。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>無法向記錄器發送韌體升級命令。</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;天&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>記錄器內容（濕度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>記錄器內容（溫度）：</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大濕度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小濕度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均濕度:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor Serial:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新文件...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>沒有可用的行程。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 沒有硬體版本 %2 的韌體映像。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>沒有可升級的記錄器數據文件。</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>連接的記錄器不是多感測器 LCD 記錄器。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>硬體版本 %1 的韌體不適用於此記錄器 (硬體版本 %2)。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>記錄器數據文件 %1 旁沒有韌體文件。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>無法向記錄器發送韌體升級命令。</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;天&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>記錄器內容（濕度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>記錄器內容（溫度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>記錄器內容（環境）：</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大濕度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小濕度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均濕度:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新文件...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>沒有可用的行程。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 沒有硬體版本 %2 的韌體映像。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>沒有可升級的記錄器數據文件。</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>連接的記錄器不是多次使用記錄器。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>硬體版本 %1 的韌體不適用於此記錄器 (硬體版本 %2)。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>記錄器數據文件 %1 旁沒有韌體文件。</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>記錄器沒有韌體文件 %1。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>無法向記錄器發送韌體升級命令。</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>向記錄器寫入韌體失敗：%1</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;天&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>本電腦上沒有可以開啟此文件的程式：</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>本電腦上沒有可以開啟此位址的網頁瀏覽器：</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>向記錄器寫入韌體第 %1 部分 (共 %2 部分) 失敗：%3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>無法寫入臨時韌體文件：%1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>向記錄器複製韌體失敗：%1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>無法將韌體寫入記錄器：%1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>每個帳戶（其權限允許其他人寫入）</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>其擁有者 %1，不屬於群組 %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>其群組 %1 的帳戶</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>帳戶 %1（一項 ACL 項目）</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>群組 %1 的帳戶（一項 ACL 項目）</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>帳戶 %1（一項預設 ACL 項目，適用於其中建立的每個檔案）</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>群組 %1 的帳戶（一項預設 ACL 項目，適用於其中建立的每個檔案）</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>群組 %1 的帳戶，程式在其中建立的檔案會屬於此群組（該資料夾未設定 set-group-id）</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>任何可能將途中的 %1 放在該處的人</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>任何其 ACL 允許寫入的人（無法讀取該 ACL：您無權開啟它）</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>它位於網路共用（CIFS）上，其擁有者與權限取決於掛載方式：請以選項 gid=%1,file_mode=0660,dir_mode=0770 及 uid=（該群組的帳戶）掛載，或設定其他遠端路徑。</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>它位於 NFS 匯出上，其擁有者取決於伺服器：若匯出將所有擁有者壓縮為同一帳戶（all_squash），每個檔案都屬於該帳戶；請不使用 all_squash 匯出（root_squash 會保留每個帳戶自己的檔案）。</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>群組 ID %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>使用者資料夾 %1 可由其群組 %2 以外的帳戶寫入：%3。程式不會在該處保存任何自己的內容。</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>請設定其他遠端路徑，其途經的資料夾只屬於 root 及該群組的帳戶。</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>請對他們關閉它（%1），或設定其他遠端路徑。</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 屬於 %2，且其資料夾群組 %3 以外的帳戶可以寫入它：%4。它未被讀取也未被寫入。</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>請查看其內容，然後對他們關閉它或將它移除（%1）。</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 不是一般檔案（資料夾、裝置或管道）：未讀取。</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 大於此類檔案可有的大小：未讀取。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>未讀取 %1：通往它的路徑經過 %2，這是其他帳戶的連結，位於既不屬於您也不屬於該帳戶的資料夾中，未依循此連結。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>未讀取 %1：通往它的路徑經過 %2，這是其他帳戶在他人可寫入的資料夾中建立的連結，未依循此連結。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>未讀取 %1：通往它的路徑經過 %2，這是經由 %3 到達的其他帳戶連結，而該處可能由您或 root 以外的人放置；未依循此連結。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>未讀取 %1：通往它的路徑經過 %2，這是他人可寫入的資料夾中具有第二個名稱的連結，任何能在該處寫入的人都可能為它取了這個名稱；未依循此連結。</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 在開啟期間變成了連結（由其他程式或帳戶放置）：未讀取。請再開啟一次。</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>無法寫入 %1，因此記錄器上未作任何變更</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1。記錄器上已變更：%2。記錄器需要再次配置。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>未合併任何檔案：溫度與濕度資料夾中沒有可配對的記錄。</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>變更未儲存。</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>使用者 %1 已在別處變更；將重新讀取清單。</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>使用者資料夾 %1 是檔案而非資料夾：無法儲存使用者、密碼及稽核軌跡。</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>無法寫入使用者資料夾 %1：無法儲存使用者、密碼及稽核軌跡。</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>此主路徑是檔案而非資料夾：%1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>稽核軌跡的項目既無法寫入，也無法保留以便稍後寫入：%1 個項目已遺失。</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校準證書</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>濕度偏移</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>目前行程</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大行程數 (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>溫度偏移</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>更新校準日期</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># 重設次數</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>配置 / 警報</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>內部濕度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>帶延時</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>手動重設警報</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>啓用停止按鈕</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時間</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時間</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>延時手動開始</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>依溫度自動開始</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>按需亮 LED</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常亮</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>啓用手動重新開始</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>記錄時長</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>取樣速率</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度聲明</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>啓用 TPX</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>加入 / 編輯文字</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存並更新數據</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>數據</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不提示</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>用戶 / 管理員</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用戶名:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名字:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓氏:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需 6 個字元，其中至少 1 個數字和 1 個大寫字母。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>再次輸入密碼:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>員工編號:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>帳戶到期:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>存取權限:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>啓用？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>密碼到期 (天):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>密碼到期後，可解鎖帳戶的人:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>在審計追蹤中加入訊息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動登出前的時間 (分鐘)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>審計追蹤</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生產</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>批次生產</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啓用</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生產路徑</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>保存 JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>保存記錄器 PDF</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>檢查日期與時間 &lt;60秒</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>複查</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>啓用條碼掃描器</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>讀取感測器 (最小/最大, 溫度/濕度)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>設備類型:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>檢查 # 重設次數</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>關閉記錄器</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>保存 TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止記錄器</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>檢查韌體版本</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>從伺服器取得校準</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>保存 VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最少記錄數</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>描述編號遞增</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷史記錄</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>清除校準</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校準位置</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>層:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>配置記錄器</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>啓用調整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校準點 (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啓</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、設置與配置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># 點數:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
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
        <translation>濕度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校準資訊</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF 報告</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>同步參考曲線與記錄器曲線</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>調後</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>調整後</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>開始校準流程</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>調前</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>調整前</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>首次校準</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>濕度參考文件:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF 路徑:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>溫度參考文件:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>xTD 路徑:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#點數:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>穩定度 +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>濕度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>校準箱</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>校準箱修正表</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>參考位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>請重新連接記錄器以刷新數據。</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>將記錄器設為管理員模式。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>將記錄器設為用戶模式。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>參考</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>濕度路徑:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>溫度路徑:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終路徑:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>從 VTD 產生聲明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>整批聲明</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>批次聲明</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>建立 PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>讀取 CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>從配置取得</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>檢查 CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>建立聲明</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱處理報告</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>保存所有文件</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>刷新 VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>檢查升級</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>同步 RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>記錄器 / 文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>恢復模式</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>T</source>
        <translation>溫</translation>
    </message>
    <message>
        <source>H</source>
        <translation>濕</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警報</translation>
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
        <translation>另存為...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>設備清單</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>建立新的 v7Lcd 文件</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>建立新的 q8 文件</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>載入範本</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>保存文字</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>保存文字文件</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>保存 Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>保存 Excel 文件</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>uKeg</source>
        <translation>uKeg</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>關閉此文件</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>關閉所有文件</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用戶指南</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>程式設定記錄器</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>取得校準日期</translation>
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
        <translation>建立新的 v7 文件</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>全部設置校準調整</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>全部重設校準調整</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>全部設置首次校準</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>全部重設首次校準</translation>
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
        <translation>從雲端取得校準</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>開啓校準文件</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生產分頁</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>匯出批次 Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>匯出批次文字</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>匯出批次 PDF</translation>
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
        <translation>用戶 / 管理員備份</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>用戶 / 管理員還原</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>全部設置調整前</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>全部重設調整前</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>全部設置調整後</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>全部重設調整後</translation>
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
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>管理員模式下的密碼不受限制。</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>伺服器的校準到期日不是日期：記錄器未配置。</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>取得校準日期: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>從伺服器取得校準文件: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>無法為此序列號請求校準文件：%1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>數據記錄器</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>伺服器的校準文件中沒有感測器。</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>伺服器的校準文件不屬於 %1：已拒絕。</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>無法保留伺服器的校準文件：%1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>拒絕伺服器的校準文件：有係數不是數字 (%1)。</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>無法讀取校準文件：%1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 開啓校準文件</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>無法保存校準文件：%1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新的校準係數將在下次配置時傳入記錄器。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>未設置伺服器的校準係數：目前的記錄不是箱式記錄器。</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>未設置伺服器的校準係數：它們不屬於 %1 的感測器。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>您無權配置記錄器。</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>未合併任何檔案：請先設定 %1。</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>未設置校準：有係數不是記錄器可保存的數字 (%1)。</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>設置記錄器校準: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>清除記錄器校準: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>請注意：您選擇的開始選項可能在自動停止時間之後才發生，而自動停止會結束記錄。</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>無法向記錄器寫入命令：%1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>已向記錄器 %1 發送停止命令。</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>已向記錄器 %1 發送啟動命令。</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>記錄器 %1 未配置：%2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>%1 的警報限值順序錯誤：%2 (%3) 必須高於 %4 (%5)。未向記錄器寫入任何內容。</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>記錄器 %1 的記錄已在配置前保存：%2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>記錄器 %1 的記錄無法保存到 %2。為避免記錄丟失，記錄器未被配置。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時間已過。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時間已過。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>配置記錄器: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>此記錄沒有驅動程式</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>無法寫入記錄器 PDF 範本</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>找不到記錄器 PDF 範本的欄位</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>無法寫入時鐘命令</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>無法將記錄器 PDF 複製到磁碟</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>無法寫入數據文件標頭</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>無法寫入關機命令</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>無法向記錄器寫入命令</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>所選範本與目前設備不符: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>未寫入: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>圖表已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>請先將記錄 %1 保存到電腦：註解保存在記錄文件中。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已保存:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>無法將註解寫入 %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>自從由 %1 開啟此記錄後，本程式已重新儲存該檔案。請重新開啟檔案後再修改。</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>無法將標註寫入 %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>%1 的標註會保留在記錄中，直到記錄被儲存。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>%1 的標註不在任何檔案中：其記錄已連同標註儲存在 %2 中。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>%1 的標註不在任何檔案中且無法儲存：這些標註已捨棄。</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>加入 %1 的標註不在任何檔案中：關閉記錄會使其遺失。仍要關閉嗎？</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>為 %1 輸入的註解已寫入 %2。</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>為 %1 輸入的註解無法寫入 %2。</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>為 %1 輸入的註解已捨棄。</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>此記錄不在電腦上的任何檔案中。</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>加入 %1 的標註不在任何檔案中：關閉所有記錄會使其遺失。仍要全部關閉嗎？</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>溫度.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>合併：%2 個記錄中有 %1 個無法合併。</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 溫度記錄器路徑</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 濕度記錄器路徑</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 合併最終路徑</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>此文件不是有效的記錄器記憶體傾印：%1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>無法讀取 %1 轉換後的記憶體傾印</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>無法將此文件作為記錄開啓：%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啓文件</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>無法讀取此範本：%1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>只有管理員可以設置範本密碼。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主文件夾</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啓範本文件</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>無法讀取記錄文件: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>開始時間：格式為 %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>無法為 %1 建立文件名：它會超出主文件夾。</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 文件另存為...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;文字文件 (*.txt);;Excel 文件 (*.csv);;PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>無法保存此類型的文件：%1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 尚無文件：已跳過。</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>只有可配置記錄器的用戶才能選擇範本。</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>無法讀取範本文件: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>準備：請連接 %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>準備：請連接記錄器...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>選擇範本</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>此主文件夾不存在: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>未輸入密碼：記錄 %1 已關閉。</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>對話框打開期間記錄儀已被拔出：未作任何更改。</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>其間另一條記錄成為當前記錄：未作任何更改。</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備，請拔下記錄器: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>已停止，可重新開始</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>延時中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (文件)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啓動</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>沒有用戶文件 %1。
要以內建管理員建立它嗎？</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>無法寫入用戶文件 %1。程式結束。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 用戶：%3 (#%4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>無法將審計追蹤寫入 %1。其條目會保留，並在可以寫入時寫入。</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 備份目標路徑</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>備份完成。
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>備份失敗。
錯誤</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 還原路徑</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>還原完成。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
請重新啓動程式...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>還原失敗。
錯誤</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密碼錯誤，請重試...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此用戶名已被使用: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>要永久移除 %1 個已停用的用戶嗎？</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>更改逾時：%1 分鐘</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 記錄器校準路徑</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校準報告 PDF 路徑</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 開啓參考校準文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; 不是數字：保留原值。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; 不是點數 (1 或以上)：保留原值。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設置</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>無法將設定保存到 %1；已保存的設定保持不變。</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>校準證書未寫入：%1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>校準文件未寫入：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; 不是單一數字：未保存任何內容。請以 &quot;.&quot; 作為小數點，不要使用千位分隔符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; 不是單一數字：未保存任何內容。請以 &quot;.&quot; 或 &quot;%2&quot; 作為小數點，不要使用千位分隔符。</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>只有管理員可以開啟偏好設定。</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>登出時已關閉生產。</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>只有管理員才能備份或還原使用者資料夾。</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>只有具備配置權限的用戶才能執行生產。</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>只有具備配置權限的用戶才能升級韌體。</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>用戶名未知或密碼錯誤。</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>已還原：%1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>審計追蹤的內容多於備份，已保持原樣：%1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
請重新啟動應用程式...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>圖表的曲線和背景均為黑色：圖表顏色已恢復為預設值。其他設定保持不變。</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>未採用伺服器上的校準文件：目前沒有記錄。</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>未設定校準：目前記錄不屬於任何記錄器。</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>證書模板使文字互相重疊：%1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>記錄器寫入仍在進行：寫入結束後將關閉該記錄。</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>記錄器寫入仍在進行：寫入結束後將關閉所有記錄。</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>記錄器寫入仍在進行：請在寫入結束後再開啟或建立記錄。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>無法將審計追蹤寫入 %1，其條目也無法保留在磁碟上：若程式在可以寫入之前結束，這些條目將會遺失。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1「%2」：記錄器無法儲存字元 %3。
未向記錄器寫入任何內容。</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>等待寫入的審計追蹤條目：%1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>等待寫入的審計追蹤條目：%1（磁碟上無法再保存更多條目）</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>校準報告：請選擇需要證書的記錄儀的記錄。</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>校準報告將關閉所有已打開的記錄，並打開文件夾 %1 中的記錄。
繼續嗎？</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>點數尚未設置：請輸入 1 或更大的數，或按&quot;%1&quot;使用報告的默認值。</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>您的姓名&quot;%1&quot;：記錄儀無法存儲字母 %2。它將保存&quot;%3&quot;作為配置者的姓名。
使用此姓名配置記錄儀嗎？</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>記錄儀 %1 未配置：未寫入任何內容。</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>記錄儀最多保存 16 字節的密碼：此密碼佔 %1 字節，因為 A 到 Z 以外的字母每個佔兩個或更多字節。密碼未更改。</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>已連接的記錄儀：%1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>記錄文件：%1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>已拒绝：您的帐户权限不允许此操作。</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>员工编号 %1 已由 %2 使用。</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>已取消還原</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1：請先開啟或選擇校準運行的記錄。</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>校準報告已關閉：請勾選「%1」以找出設定點並計算。</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>內部濕度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>內部光照 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>目前無法開啟檔案。</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>名稱 %1 讀起來與使用者 %2 的名稱相同：此變更未儲存。</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>名稱 %1 含有一個不顯示的字元 (%2)：變更未儲存。</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>使用者、密碼和稽核軌跡無法儲存在那裡。</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 包含另一個記錄。取代它將以 %3 的資料取代其樣本、註解和 %2 個標註。</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>其註解：%1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>是否取代？</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 是唯讀檔案：未更改。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未儲存：%1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>使用者檔案含有違反此版本規則的帳戶（由較舊版本儲存）。這些帳戶仍可照常使用。請在「使用者 / 管理員」分頁中修正：改用其他名稱，或移除該帳戶；保留或給予違反規則名稱的變更將不會被儲存。</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>縮放至螢幕大小</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>顯示標題</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>顯示統計</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>顯示統計表</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>擷取圖表</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>將圖表範圍設為溫度 PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>將圖表範圍設為濕度 PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>設定報告開始</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>設定報告結束</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>內部溫度</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>內部濕度</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>內部光照</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>外部溫度</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>程式將結束。遠端路徑是 %1 中的設定 filePathUA（在該處設定 modeRemoteFilePathUA=0 則改用此帳戶自己的使用者資料夾）。</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>為 %1 輸入的註解無法保存在任何檔案中：關閉會將其捨棄。仍要關閉嗎？</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>%1 的標註在記錄儲存之前不在任何檔案中：在此期間由復原副本保存。</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>%1 的標註不在任何檔案中，而您的帳戶權限不允許儲存它們。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>%1 的標註不在任何檔案中且無法儲存：由復原副本保存，下次啟動時會將其存入檔案。</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>加入 %1 的內容不在任何檔案中，且無法寫入其復原副本。</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>程式於 %1 結束時，無法向任何人顯示它所做的事：%2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>找到在 %2 的工作階段中加入 %1 的內容的復原副本：該帳戶的權限不允許儲存，因此已捨棄。</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>復原副本保存了在 %2 的工作階段中加入 %1 的內容，但無法為其指定檔案：它保留在 %3 中。</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>復原副本保存了在 %2 的工作階段中加入 %1 的內容：無法將其存入 %3，它保留在 %4 中等待下次啟動。</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>復原副本保存了在 %2 的工作階段（%3）中加入 %1 的註解與標註：它們現在位於 %4 中。</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>復原副本保存了在 %2 的工作階段（%3）中為 %1 輸入的註解：它現在位於 %4 中。</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>復原副本保存了在 %2 的工作階段（%3）中加入 %1 的標註：它們現在位於 %4 中。</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>先前加入 %1 的內容保存在復原副本中：%2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>先前加入 %1 的內容已再次顯示：%2 保存著它。</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>先前加入 %1 的內容位於 %2 中：開啟該檔案即可查看。</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>多筆記錄的圖表不保存標註：未加入任何內容。請單獨顯示一筆記錄以加上標註。</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>%1 的記錄無法保存標註（只有多感測器 LCD 記錄能保存）：未加入任何內容。</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>已拒絕：您的帳戶權限不允許儲存，而標註只保存在記錄的檔案中：未加入任何內容。</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>%1 的記錄已下載並加入清單：在您完成目前的輸入後就會顯示。</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1：變更未儲存。</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>備份資料夾</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>不採用使用者檔案 %1。它保持原樣，程式結束。</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>若要再次啟動，請手動放回備份的使用者檔案：將此檔案移到一旁（保留給調查者），並將使用者資料夾某個備份資料夾中的檔案「ua.bin」複製到 %1，例如：</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>若沒有備份，只需將檔案移到一旁：下次啟動會建立只含內建管理員（空密碼）的使用者檔案，並在稽核軌跡中註明。</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 是链接，不是该文件夹中的文件：未读取。</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 位於本程式保存用戶、審計追蹤或設定的資料夾中。未寫入任何內容；請選擇其他位置。</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 是程序會重新讀取的文件（校準文件或生產日誌）。未寫入任何內容；請選擇其他名稱。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高溫度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低溫度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均溫度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數內時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均活躍溫度:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>最高溫度</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>最低溫度</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>平均溫度</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>平均活躍溫度</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>最大濕度</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>最小濕度</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>平均濕度</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>最大光照</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>最小光照</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>平均光照</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>此主路徑是檔案而非資料夾：%1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>其資料夾是檔案。</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>其文件夾不存在。</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>磁碟已無剩餘空間。</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>文件將超過系統允許的大小。</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>無權寫入該位置：文件夾或磁碟受寫入保護。</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>已有同名的文件夾。</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>系統訊息：%1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>此主文件夾不存在：%1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>無法保存文件：%1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>無法建立暫存檔案 %1：%2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>沒有私人暫存資料夾</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>無法寫入暫存檔案 %1：%2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>未讀取文字：程式在記憶體中建立的副本（透過 /proc/self/fd 讀取）無法建立或存取（%1）。</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>伺服器的回覆格式錯誤 (已壓縮，但並未要求壓縮)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>伺服器的回覆大於 %1 位元組</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>伺服器未在 %1 秒內給出完整回覆</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>未設置廠商伺服器</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>伺服器沒有回應 (逾時)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>伺服器回應 HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>服務器的回覆格式錯誤（頭部行或分塊行過長，或分塊格式損壞）</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>無法發起請求</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 不是本程式自己的一般檔案（連結、特殊檔案、具有第二個名稱的檔案或其他帳戶的檔案）：既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 超出此類檔案可有的大小：既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>資料夾 %1 是指向另一個資料夾的連結：%2 在該處既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>資料夾 %1 不是程式啟動時所用的使用者資料夾（其共用或磁碟可能已中斷，或有另一個資料夾被放在其位置）：%2 未在該處讀取或寫入。</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>使用者資料夾 %2 中缺少使用者檔案 %1：%3 未在該處讀取或寫入。</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 正由另一個視窗、程式或帳戶寫入：此次未寫入。請稍後再試。</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 不是本程式自己的鎖定檔（該處是連結、特殊檔案、資料夾或其他帳戶的檔案）：在它被移除之前無法寫入 %2。請將其移除，或請該資料夾的擁有者移除。</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 不是程式的鎖定，也沒有視窗持有它：在移除它之前無法寫入 %2。請移除它，或請該資料夾的擁有者移除。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>通往 %1 的路徑經過 %2，這是其他帳戶的連結，位於既不屬於您也不屬於該帳戶的資料夾中：未依循此連結，該檔案既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>通往 %1 的路徑經過 %2，這是其他帳戶在他人可寫入的資料夾中建立的連結：未依循此連結，該檔案既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>通往 %1 的路徑經過 %2，這是經由 %3 到達的其他帳戶連結，而該處可能由您或 root 以外的人放置：未依循此連結，該檔案既未讀取也未寫入。</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>未讀取 %1：程式在記憶體中為其文字建立的副本（透過 /proc/self/fd 讀取）無法建立或存取（%2）。檔案本身保持原樣。</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 是 %2 留下的鎖定：持有它的程式已不再執行，而您無權從該資料夾移除它。在移除之前無法寫入 %3：請擁有者或系統管理員移除它。</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 有第二個名稱（其他帳戶或程式為它建立的硬連結），可能經由該名稱在不知不覺中被變更：既未讀取也未寫入。請將它複製為新檔案，並以複本放回原位置，第二個名稱即隨之消失。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>通往 %1 的路徑經過 %2，這是他人可寫入的資料夾中具有第二個名稱的連結，任何能在該處寫入的人都可能為它取了這個名稱：未依循此連結，檔案既未讀取也未寫入。</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>無法將 %1 放到位（%2）：未做任何更改。</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>還原期間資料夾已被移動或取代</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>無法將 %1 放回原位（%2），且已取代的檔案未能全部復原：程式下次啟動時會將其復原。</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>已有連結、資料夾或特殊檔案使用其名稱</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>寫入檔案期間資料夾已被移動或取代</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>記錄器磁碟區 %1 含有不應有的檔案：%2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>記錄器磁碟區 %1 含有大於記錄器記憶體的檔案：%2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 不是一般檔案：此名稱屬於連結、管道或裝置。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 是其他帳戶在他人可寫入的資料夾中建立的連結：未依循此連結。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 是經由 %2 到達的其他帳戶連結，而該處可能由您或 root 以外的人放置：未依循此連結。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 已不是當初開啟的檔案：之後已被取代或移動。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 在此檔案儲存期間由其他程式建立：已保持原狀。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 是其他帳戶的連結，位於既不屬於您也不屬於該帳戶的資料夾中：未依循此連結。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 是他人可寫入的資料夾中具有第二個名稱的連結：任何能在該處寫入的人都可能為它取了這個名稱，因此未依循此連結。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 有第二個名稱（其他位置指向它的硬連結），可能經由該名稱在不知不覺中被變更：未寫入任何內容。請將它複製為新檔案並放在原位置（第二個名稱即隨之消失），或以其他名稱寫入。</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 屬於其他帳戶（%2）：未寫入任何內容。請以其他名稱儲存，或請 %2 移除它。</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 予以保留：該檔案含有此記錄所缺少的內容。</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>%1 的註解與標註已一併保留。</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>%1 的註解已一併保留。</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>%1 的標註已一併保留。</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>未再次儲存：%1 已含有此記錄。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已保存:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>未寫入 %1：將取代它的內容缺少它所含的樣本。</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 是另一個帳戶的資料夾，或是無法對他人關閉的資料夾：程式不在那裡保存任何屬於自己的東西。請選擇另一個資料夾，或請它的擁有者將它交給您。</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 是一個連結，或是通往它的路徑經過程式不跟隨的連結：程式不在那裡保存任何屬於自己的東西。請選擇另一個資料夾。</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>無法將 %1 變成您自己的資料夾 (%2)：程式不在那裡保存任何屬於自己的東西。</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>程式結束時中斷了記錄更改，其條目尚未寫入：%1。稽核軌跡現在說明了每項的結果。</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>記錄日誌中損壞的記錄已另存於 %1：稽核軌跡中列出了它們。</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 未更改：其稽核軌跡條目無法先儲存到磁碟。</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>它屬於另一個帳戶（%1）</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是唯讀的</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>已儲存：%1（%2 無法取代：%3）</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>使用者 ID %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 在寫入期間已被變更（其他視窗、程式或帳戶取代或移動了它或它的資料夾）：未寫入任何內容。請再試一次。</translation>
    </message>
</context>
</TS>
