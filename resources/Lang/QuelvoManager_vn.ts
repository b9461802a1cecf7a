<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>CẢNH BÁO</translation>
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
        <translation>%1 là một liên kết, một tệp hoặc thư mục của tài khoản khác: các mục nhật ký kiểm tra không ghi được sẽ không được lưu ở đó.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[byte bị hỏng: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[%1 byte đầu tiên của ngày này không được hiển thị: ngày quá lớn để hiển thị toàn bộ]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>từ byte %1 trở đi: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>một dòng không phải tiêu đề của mục</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>một thông điệp có ký tự mà không mục nào chứa</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>một thông điệp trông như tiêu đề của mục</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>một mục không kết thúc bằng dòng trống</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>một dòng dài hơn của bất kỳ mục nào</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>một mục không hoàn chỉnh</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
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
&lt;li&gt;Tùy chọn: xuất và nhập hồ sơ cấu hình qua tệp JSON.&lt;/li&gt;
&lt;li&gt;Tùy chọn: phạm vi X và Y thủ công cho đồ thị PDF của bộ ghi.&lt;/li&gt;
&lt;li&gt;Giao diện đồ thị Trắng, Xám và Tối.&lt;/li&gt;
&lt;li&gt;Múi giờ của bộ ghi lấy theo địa điểm đã chọn, có giờ mùa hè.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Phát triển bởi nhóm phần mềm %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>số điểm không cho phép khớp đường cong.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>các điểm có cùng giá trị chuẩn nên không xác định được mọi hệ số.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>bộ giải thất bại (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>một hệ số không phải là số hữu hạn.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>các điểm có cùng giá trị chuẩn nên không xác định được độ dốc.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Chưa khớp nhiệt độ: tệp hiệu chuẩn có ít hơn %1 điểm; các hệ số của tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Chưa khớp nhiệt độ: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>một giá trị hiệu chỉnh không phải là số hữu hạn.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Chưa khớp độ ẩm: tệp hiệu chuẩn có ít hơn %1 điểm; các hệ số của tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Chưa khớp độ ẩm: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Sai số bộ ghi (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Sai số bộ ghi (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Sai số xu hướng (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Sai số xu hướng (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Sai số sau hiệu chỉnh (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Sai số sau hiệu chỉnh (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Xu hướng sau hiệu chỉnh (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Xu hướng sau hiệu chỉnh (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Độ ẩm (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Sai số (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Sai số (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: không mở được tệp chuẩn</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>ít hơn bốn trường</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>không có ngày và giờ</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>ngày hoặc giờ không hợp lệ</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>giá trị không phải là số</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: bỏ qua %n dòng, dòng đầu: dòng %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Trong </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Ẩm trong</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ngoài </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> chênh lệch:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Điểm đặt</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Sai số</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Đang khởi tạo quy trình CalCert tự động...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Chọn bộ ghi:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Đặt trước hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Đặt sau hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Đặt hiệu chỉnh:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Kiểm tra kết quả:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Tạo báo cáo CalCert:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: cỡ chữ %2 nằm ngoài khoảng 1 đến 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>Ảnh giấy chứng nhận %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>Ảnh giấy chứng nhận %1 không phải là tệp JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Dòng %1 của mẫu giấy chứng nhận &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>Dòng được đặt cuối cùng của mẫu giấy chứng nhận</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Mẫu giấy chứng nhận %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Không thể tạo tài liệu giấy chứng nhận.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Không thể ghi tài liệu giấy chứng nhận (lỗi libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Không thể lưu giấy chứng nhận thành %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Tài liệu giấy chứng nhận gặp lỗi libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>T chuẩn</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Số đọc T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Số đọc T.m.trường</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>RH chuẩn</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Số đọc RH</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Tiêu chí chấp nhận</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Đạt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Không đạt</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Không thể ghi tệp điểm đặt %1: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Không thể ghi tệp bảng hiệu chuẩn %1.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Không thể ghi tệp bảng hiệu chuẩn %1: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>Dòng %1 của mẫu giấy chứng nhận &quot;%2&quot; chồng lên dòng %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>Dòng %1 của mẫu giấy chứng nhận &quot;%2&quot; chồng lên một bảng của giấy chứng nhận.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>Không thể đặt hình ảnh chứng nhận %1 tại %2, %3 với tỷ lệ %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>máy chủ gửi một tệp rỗng</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>Cài đặt đã lưu bị hỏng và được giữ nguyên.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Các hồ sơ đã bị thay đổi ở nơi khác; chúng được đọc lại.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Các nút mẫu đã bị thay đổi ở nơi khác; chúng được đọc lại.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Không thể truy cập thư mục dùng chung %1.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Chưa chọn tệp firmware nào.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loại bộ ghi:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Đang nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Không có bộ ghi nào để nâng cấp.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>Bộ ghi không có số sê-ri: không thể tìm lại nó sau chế độ cập nhật. Không có gì được thay đổi.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Tệp firmware %1 không tồn tại.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 là firmware của một mẫu bộ ghi khác.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Không chuyển đổi được tệp firmware %1.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 chứa firmware cho phiên bản phần cứng %2; bộ ghi này có phiên bản phần cứng %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Đang chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Không ghi được tệp sao lưu %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Nạp firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Khởi động lại bộ ghi</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>Không chuyển được bộ ghi sang chế độ cập nhật; bản sao lưu được giữ trong %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Đang nạp firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>Không ghi được lệnh đồng hồ.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Nạp firmware thất bại: %1 Bản sao lưu được giữ trong %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Đang cấu hình lại bộ ghi...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>Bộ ghi khởi động lại dưới dạng một mẫu khác; cấu hình chưa được ghi lại. Bản sao lưu được giữ trong %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Không đọc lại được tệp sao lưu %1.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>Bộ ghi đã bị rút ra trước khi ghi lại cấu hình; bản sao lưu được giữ trong %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>không tìm thấy các trường của mẫu PDF bộ ghi</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>không ghi được lệnh đồng hồ</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>không ghi được phần đầu tệp dữ liệu</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>không sao chép được PDF của bộ ghi lên ổ</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>không ghi được lệnh</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>phiên ghi không có trình điều khiển</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>Không ghi lại được cấu hình: %1. Bản sao lưu được giữ trong %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Đã nâng cấp xong...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Chỉ người dùng có quyền cấu hình mới nâng cấp được firmware.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Tệp firmware %1 không có đuôi &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Không đọc được tệp firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Tệp firmware %1 không kết thúc bằng bản ghi kết thúc.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>Dòng %1 của tệp firmware %2 không phải là bản ghi HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>Dòng %1 của tệp firmware %2 có tổng kiểm tra sai.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 không phải là ảnh firmware cho bộ ghi này: %2 byte thay vì %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>Ảnh firmware %1 bị hỏng: tổng kiểm tra %2 thay vì %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 không phải là tệp firmware &quot;.hex&quot; hay &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Không ghi được ảnh firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Không thể đọc ảnh firmware %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>Không thể truy cập trang chủ của %1</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>Không thể tải trang %1. Hãy kiểm tra kết nối Internet của máy tính này rồi thử lại.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Hãy chọn đúng múi giờ địa phương.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Để đổi múi giờ, vào &quot;Tùy chọn&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Chỉ quản trị viên mới đổi được múi giờ trong &quot;Tùy chọn&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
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
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Số bản ghi</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Ngày / giờ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Bắt đầu / dừng</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Hiện cảnh báo</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên nhiệt/ẩm</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Ẩm lớn / nhiệt nhỏ</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Hiện nhiệt độ/30 giây</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Phạm vi PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Đầy đủ</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Đặt tối đa / tối thiểu</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Tệp cài đặt %1 bị hỏng và không đọc được. Tệp này không được dùng.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Tệp cài đặt %1 bị hỏng và không đọc được. Tệp được giữ lại dưới tên %2 và không được dùng.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Tải lại bộ ghi: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Tên tệp firmware bị từ chối: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>Danh sách firmware trên máy chủ không nêu tệp hợp lệ nào.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Không lấy được hệ số hiệu chuẩn từ máy chủ: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Cập nhật giấy chứng nhận hiệu chuẩn thất bại: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Không lấy được tệp hiệu chuẩn từ máy chủ: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>Không lấy được danh sách firmware từ máy chủ: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Không tìm thấy thông tin nâng cấp trên máy chủ:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Hệ số hiệu chuẩn từ máy chủ không khớp với bộ ghi này.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Đã tải xuống hệ số hiệu chuẩn mới, sẽ được chuyển vào uKeg ở lần cấu hình tới.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>Ngày hiệu chuẩn mới là: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>Ngày đến hạn hiệu chuẩn là: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Đã cập nhật mô tả giấy chứng nhận hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Đã cập nhật các ngày của giấy chứng nhận hiệu chuẩn:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Không ghi được tệp firmware: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Không tải xuống được tệp firmware: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Đã có phiên bản mới: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Ứng dụng đã được cập nhật: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Đã lưu thành công các tệp:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Tệp dữ liệu %1 bị hỏng: phần đầu không thuộc mẫu bộ ghi này. Bộ ghi chưa được tải xuống.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Không đọc được tệp dữ liệu %1. Bộ ghi chưa được tải xuống.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>Bộ ghi đã bị tháo ra trước khi đọc tệp dữ liệu %1. Không có gì được tải xuống.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Tệp hiệu chuẩn của %1 không được nhận: hiện đang chọn một bản ghi khác.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>Bản xuất chỉ chứa các bản ghi của kiểu máy %1. Bị bỏ qua: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Tệp dữ liệu %1 ngắn hơn phần đầu của nó, có thể vẫn đang được ghi: tệp sẽ được đọc lại. Chưa tải xuống gì.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Báo cáo nhiều bộ ghi chỉ chứa các bản ghi của bộ ghi LCD đa cảm biến. Bị bỏ qua: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Báo cáo chỉ chứa bản ghi của %1. Bị bỏ qua: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Một thay đổi hồ sơ bị gián đoạn do chương trình kết thúc: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>Lưu tự động không ghi được các tệp sau của %1:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Văn bản</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Không mật khẩu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Bộ ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Có thể thử lại sau %1 giây.</translation>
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
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quy trình xử lý nhiệt diệt virus Quelvo    Tệp tạo:</translation>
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
        <translation>Không xóa được tệp cũ %1.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Không có bộ ghi LCD một cảm biến nào để ghi mẫu.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>Phạm vi %1 đến %2 của bộ ghi bị hỏng: không ghi mẫu.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>Thư viện PDF không tạo được tài liệu.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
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
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Bộ ghi dùng nhiều lần</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến khả dụng:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>TG chuyến cấu hình:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Phạm vi nhiệt:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ ghi:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Cấu hình bởi:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Cấu hình lúc:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; cấu hình</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tiếp</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Ngoài giới hạn</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/thống kê</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Tóm tắt / thống kê         Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ TB:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>TG trong giới hạn:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ MKT:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Đánh dấu hoạt động:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>uKeg này có độ chính xác +/-0,5°C từ -40°C đến -10°C, +/-0,3°C từ -10°C đến 80°C (+/-0,9°F từ -40°F đến 14°F, +/-0,6°F từ 14°F đến 176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn nhiệt độ trong buồng hiệu chuẩn của Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>v7Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>v7Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology. Thiết bị:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Không ghi được mẫu PDF %1 của bộ ghi.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Bắt đầu chu kỳ:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Kết thúc chu kỳ:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Thời gian chu kỳ:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Số bộ ghi:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Cao nhất:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Thấp nhất:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Điểm nóng &amp; lạnh</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Điểm cao &amp; thấp</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Báo cáo này được tạo từ bộ dữ liệu thô sau:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Tệp tạo bởi:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>v7Lcd này có độ chính xác ±0,2°C từ -40°C đến +80°C và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>v7Lcd này có độ chính xác ±0,3°C từ -40°C đến +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>v7Lcd này có độ chính xác ±0,3°C từ -40°C đến +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>v7Lcd này có độ chính xác ±2,0%RH từ 0%RH đến 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Thiết bị chuẩn được sử dụng có liên kết chuẩn tới National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Dùng một lần, nhiệt trong</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Nhiều lần, nhiệt/ẩm</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Nhiều lần, nhiệt ngoài</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Nhiều lần, nhiệt trong</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Nhiều lần, nhiệt cao</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Nhiều lần, nhiệt/ẩm trong</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>v7Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được thử nghiệm trong buồng môi trường của Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>v7Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Đầy bộ nhớ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Số lần đọc</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>giờ mùa hè</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Ẩm</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm tối đa:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm tối thiểu:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm TB:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>v7Lcd này có độ chính xác +/-0,2°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Tuyên bố độ chính xác: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>v7Mu này có độ chính xác nhiệt độ điển hình +/-0,2°C từ -40°C đến +80°C (-40°F đến +176°F), thời gian đáp ứng (T63%) 2 giây và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>v7Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>v7Lcd này có độ chính xác độ ẩm tương đối điển hình 1,8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4 giây và độ phân giải 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>v7Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>v7HT này có độ chính xác +/-0,2°C từ -40°C đến +125°C (-40°F đến +257°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>v7MuH này có độ chính xác độ ẩm tương đối điển hình 1,8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4 giây và độ phân giải 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>v7Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Trong:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ngoài:</translation>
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
        <translation>Không có số đo: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Nhiệt độ ngoài (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Nhiệt độ môi trường (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Đang chờ số sê-ri từ mã vạch</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Đang dừng v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Đang dừng v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Đang dừng v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Lưu VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Đọc cảm biến</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kiểm tra phiên bản</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kiểm tra phiên bản: LỖI</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Lấy cài đặt hiệu chỉnh hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>LỖI: không lấy được tệp hiệu chuẩn từ máy chủ: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>LỖI: không tìm thấy tệp hiệu chuẩn...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>LỖI nhiệt độ = %1°C
Bộ ghi này chưa được cấu hình!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>LỖI nhiệt độ = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>LỖI độ ẩm = %1%
Bộ ghi này chưa được cấu hình!!!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>LỖI độ ẩm = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Ngày giờ của bộ ghi=%1
bị sai: %2 giây.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Lỗi loại bộ ghi. Mẫu=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Tải mẫu: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Kiểm tra kép...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Xong...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>LỖI: Tệp hiệu chuẩn không được nhận...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>Giới hạn sản xuất &quot;%1&quot; không phải là số: hãy đặt lại các giới hạn trong thẻ Sản xuất.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>LỖI: Không thể lưu số sê-ri %1 nên số này không được sử dụng: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Thư mục chính</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Đặt tên tệp sau dấu phân cách &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các nơi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Trễ nút bắt đầu (giây)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt tự động nâng cấp</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện bộ ghi</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Chuyển thẻ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Lưu VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Tự động tải lại</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bíp nút bấm</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bíp cảnh báo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Màu / độ dày / giao diện</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Đường cong số 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Hiện chú thích</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (đa liên kết)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Kiểu tô đầy</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Thêm thông số</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Tắt màu</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Chữ có màu</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Nền có màu</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ đa liên kết theo ngày giờ</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ đa liên kết từ bản ghi đầu</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Màu / độ dày PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Phạm vi X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Phạm vi thủ công</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Lấy phạm vi từ đồ thị</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X kết thúc</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y tối đa (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y tối thiểu (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y tối đa (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y tối thiểu (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Mở PDF khi tạo xong</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Nhiệt trong=đã hiệu chỉnh / Nhiệt ngoài=thô</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Buộc bật LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Hiệu chuẩn trước hiệu chỉnh (lưu tệp hiệu chuẩn vào đường dẫn dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / quản trị</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Đường dẫn cài đặt người dùng / quản trị</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Máy cục bộ</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Đường dẫn từ xa</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Tệp mẫu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Xuất tất cả</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Nhập tất cả</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Đường dẫn người dùng / quản trị</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Lưu hồ sơ</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Không lưu được hồ sơ vào %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Mở hồ sơ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>Mặc định</translation>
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
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Nhiệt ngoài</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Nhiệt môi trường</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% trong</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux trong</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Đã trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Rất cao - trễ liên tiếp trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Rất cao - trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Rất cao - ngoài giới hạn:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Cao - trễ liên tiếp trước cảnh báo:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Cao - trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Cao - ngoài giới hạn:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Thấp - trễ liên tiếp trước cảnh báo:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Thấp - trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Thấp - ngoài giới hạn:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Rất thấp - trễ liên tiếp trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Rất thấp - trễ tổng trước cảnh báo:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Rất thấp - ngoài giới hạn:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (thời gian trên / dưới ngưỡng)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt tham số</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến khả dụng:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Nhiều:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Đơn vị ẩm:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Đơn vị lux:</translation>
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
        <translation>Phạm vi nhiệt:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Phạm vi ẩm:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Phạm vi ánh sáng:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Chu kỳ ghi:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Giờ dừng:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Thời gian ghi:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Hiệu chuẩn đã hiệu chỉnh:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; cấu hình</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Đầy bộ nhớ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ TB:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Đánh dấu hoạt động:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Đồng hồ tổng:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / thống kê</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Mẫu số</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Chữ:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Hình:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Mẫu số %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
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
        <translation>Không thể đọc tệp người dùng.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Người dùng: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Bạn đã bị đăng xuất: tài khoản của bạn đã bị xóa.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Bạn đã bị đăng xuất: tài khoản của bạn đã bị vô hiệu hóa.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Bạn đã bị đăng xuất: tài khoản của bạn đã hết hạn.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 chứa các tệp mà không bản sao lưu nào ghi: %2. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 không có tệp kiểm tra &quot;check.txt&quot;: đây không phải là bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Các tệp của %1 vượt quá mức một thư mục người dùng có thể chứa: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Các tệp của %1 không khớp với tệp kiểm tra &quot;check.txt&quot;: bản sao lưu bị hỏng hoặc đã bị thay đổi. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 đang được một cửa sổ khác sử dụng và không được thay thế: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Không thể đếm các lần đăng nhập thất bại trong %1: chúng được đếm trong %2 trên máy tính này.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Một cửa sổ, chương trình hoặc tài khoản khác đang đếm các lần thử thất bại (%1): lần thử này chưa được kiểm tra. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Lần thử này chưa được kiểm tra: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>Thư mục người dùng %1 đã bị di chuyển hoặc thay thế trong khi khôi phục: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Không thể mở thư mục người dùng %1 (%2): không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>Không thể đọc %1 (%2): không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 đã thay đổi trong khi khôi phục: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>quản trị viên</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>xem</translation>
    </message>
    <message>
        <source>download</source>
        <translation>tải xuống</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>cấu hình</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>không có quyền</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>đã xóa</translation>
    </message>
    <message>
        <source>active</source>
        <translation>đang hoạt động</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>không hoạt động</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>đã thêm tài khoản: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>đã xóa tài khoản: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>quyền %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>đã thay mật khẩu</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>đã thay mật khẩu trước</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>đã đổi tài khoản: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>không có tài khoản nào thay đổi</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 mục nữa đến &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 không có quản trị viên đang hoạt động nào có thể đăng nhập: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Ngày được khôi phục từ thư mục sao lưu %1: các mục sau mục này là bản sao ở đó</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Các mục được khôi phục từ thư mục sao lưu %1: các mục sau mục này lấy từ bản sao ở đó</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>đã mở rộng %1 từ bản sao (%2 byte, SHA-256 %3) thêm %4 mục, sau một mục cho biết chúng được khôi phục: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Bắt đầu khôi phục từ %1 (phần %2 trên %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Khôi phục từ %1 (phần %2 trên %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Khôi phục từ %1: chương trình kết thúc sau khi các tệp đã được đặt vào, trước khi mục này được ghi: chúng vẫn ở nguyên chỗ, như mục ý định đã nêu</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>không đọc được tệp người dùng bị thay thế</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>đã tạo %1: %2 byte, %3 tài khoản, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>đã thay %1: %2 byte, %3 tài khoản, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 được giữ nguyên: chứa nhiều hơn bản sao của nó (%2 byte nhiều hơn)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 được giữ nguyên: khác bản sao từ byte %2 trở đi (có %3 byte, bản sao %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 sẽ thêm vào %2, vốn không kết thúc bằng một mục hoàn chỉnh: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 chứa nội dung mà không mục nào của chương trình chứa, %2: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>đã tạo %1 từ bản sao (%2 byte, %3 mục, SHA-256 %4), sau mục đầu tiên cho biết nó đã được khôi phục: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>đã thay %1 bằng bản sao cùng byte (%2 byte, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Bắt đầu khôi phục từ %1: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Việc khôi phục từ %1 sẽ thay đổi nhiều hơn mức một mục của nhật ký kiểm tra có thể ghi: hãy khôi phục từng phần. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>Không thể giữ mục khôi phục của nhật ký kiểm tra trên đĩa: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Khôi phục từ %1 thất bại: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Khôi phục bị ngắt do chương trình kết thúc: những gì đã đặt vào được trả lại (ngày nào đã nhận thêm mục sau đó thì giữ chúng)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Khôi phục từ %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>không có gì được khôi phục</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Khôi phục từ %1 bị từ chối: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 mục nhật ký kiểm tra không thể được lưu giữ trong khoảng từ %2 đến %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>tệp kết thúc trước bản ghi cuối cùng</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>có %1 byte theo sau bản ghi cuối cùng</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>tên người dùng %1 thuộc về hai tài khoản</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>tên %1 của người dùng %2 chứa một ký tự không hiển thị (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>tên %1 của người dùng %2 đọc giống tên %3 của người dùng %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>tên %1 của người dùng %2 trước đây đã được cấp cho người dùng %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>không người dùng đang hoạt động nào có quyền quản trị</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Tệp bị từ chối: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 bị từ chối làm tệp người dùng, %2: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 mang tên một thư mục khôi phục của chương trình, nhưng không có gì bên trong cho thấy chương trình đã tạo nó: nó được giữ nguyên như vậy, cùng mọi thứ bên trong</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(phần %1 trên %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>bản ghi %1 (không có tên người dùng)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>người dùng %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>thời hạn tài khoản của %1 có byte kiểu thời gian 0x%2, kiểu mà chương trình này không ghi</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>thời hạn tài khoản của %1 không chứa ngày giờ theo cách chương trình này ghi (các byte %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>một mật khẩu</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>một mã số nhân viên</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>quyền</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>một tài khoản đang hoạt động</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 mang tên của một bản ghi chưa được đặt tên, điều mà chương trình này không bao giờ ghi</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>và %1 mục khác</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>bản ghi %1 của tệp không có tên người dùng nhưng chứa %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>tệp chứa bản ghi của các tài khoản, không chỉ các tên đã bỏ</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>Không ghi được lịch sử tên %1: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>tệp bị từ chối</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 bị từ chối như một lịch sử tên, %2: không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 chứa lịch sử tên mà không có tệp người dùng của nó: đây không phải bản sao lưu. Không có gì được khôi phục.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 giữ %2 tên đã bỏ của thư mục người dùng bên cạnh các tên của bản sao</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 được ghi cùng tệp người dùng: %2 tên đã bỏ</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 có tài khoản vi phạm quy tắc của phiên bản này, được báo cho quản trị viên mỗi lần đăng nhập: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>thêm %1</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Quản trị viên có thể thay đổi điều đó trên thẻ Người dùng / Quản trị.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Hiện không quản trị viên nào đăng nhập được với tệp người dùng: hãy thoát chương trình; lần khởi động sau sẽ cho biết cách đặt tệp người dùng của bản sao lưu vào chỗ cũ.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Tài khoản %1 đã hết hạn lúc %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Tài khoản %1 không hoạt động.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>hạn tài khoản %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>mã nhân viên %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>tên %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>các tên của nó được giữ là đã bỏ: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>họ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>sẽ không còn quản trị viên nào đang hoạt động</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>không quản trị viên nào đăng nhập được với nó (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>sau %1 sẽ không quản trị viên nào đăng nhập được, trong khi người dùng %2 đăng nhập được đến %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>gia hạn mật khẩu %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>quản trị viên %1 đã hết hạn lúc %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>quản trị viên %1 không có hạn tài khoản</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>quản trị viên %1 không có mật khẩu mà đăng nhập kiểm tra được</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>quản trị viên %1 không hoạt động</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>tệp người dùng sẽ có %1 bản ghi, nhiều hơn %2 bản ghi nó chứa được</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>mở khóa bởi %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Không có tệp người dùng %1 và không thể tạo nó ở đó: không ai đăng nhập được cho đến khi tạo được.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Mật khẩu mới cho người dùng / quản trị.
Nhập mật khẩu cũ và hai lần mật khẩu mới.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, gồm ít nhất 1 chữ số và 1 chữ hoa.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Mật khẩu mới cần ít nhất 6 ký tự, gồm một chữ số và một chữ in hoa.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>Mật khẩu cũ không đúng.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Mật khẩu mới cho người dùng / quản trị.
Chưa có mật khẩu cũ: hãy nhập mật khẩu mới hai lần.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Đăng nhập người dùng / quản trị</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Có thể thử lại sau %1 giây.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Lần thử của bạn sẽ được kiểm tra khi đó.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Tệp kPod mới...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Không có tệp dữ liệu bộ ghi để nâng cấp.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>Bộ ghi đang kết nối không phải là bộ ghi dạng hộp.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>Bộ ghi không có tệp lệnh %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Không gửi được lệnh cập nhật firmware tới bộ ghi.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Ghi firmware vào bộ ghi thất bại: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Không gửi được các lệnh cài đặt firmware tới bộ ghi.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 không chứa ảnh firmware cho phiên bản phần cứng %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Không có tệp dữ liệu bộ ghi để nâng cấp.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>Bộ ghi đang kết nối không phải là bộ ghi LCD một cảm biến.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware cho phiên bản phần cứng %1 không phù hợp với bộ ghi này (phiên bản phần cứng %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Tệp dữ liệu bộ ghi %1 không có tệp firmware đi kèm.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Không gửi được lệnh cập nhật firmware tới bộ ghi.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;ng&apos; hh&apos;g&apos;mm&apos;ph&apos;ss&apos;gi&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Nội dung của bộ ghi cho độ ẩm:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Nội dung của bộ ghi cho nhiệt độ:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / thống kê</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 không chứa ảnh firmware cho phiên bản phần cứng %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Không có tệp dữ liệu bộ ghi để nâng cấp.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>Bộ ghi đang kết nối không phải là bộ ghi LCD nhiều cảm biến.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware cho phiên bản phần cứng %1 không phù hợp với bộ ghi này (phiên bản phần cứng %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Tệp dữ liệu bộ ghi %1 không có tệp firmware đi kèm.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Không gửi được lệnh cập nhật firmware tới bộ ghi.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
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
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến khả dụng:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ TB:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>TG trong giới hạn:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ MKT:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Đánh dấu hoạt động:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm tối đa:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm tối thiểu:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm TB:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;ng&apos; hh&apos;g&apos;mm&apos;ph&apos;ss&apos;gi&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Nội dung của bộ ghi cho độ ẩm:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Nội dung của bộ ghi cho nhiệt độ:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Nội dung của bộ ghi cho môi trường xung quanh:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Nhiệt môi trường</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 không chứa ảnh firmware cho phiên bản phần cứng %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Không có tệp dữ liệu bộ ghi để nâng cấp.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>Bộ ghi đang kết nối không phải là bộ ghi dùng nhiều lần.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware cho phiên bản phần cứng %1 không phù hợp với bộ ghi này (phiên bản phần cứng %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Tệp dữ liệu bộ ghi %1 không có tệp firmware đi kèm.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>Bộ ghi không có tệp firmware %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Không gửi được lệnh cập nhật firmware tới bộ ghi.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Ghi firmware vào bộ ghi thất bại: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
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
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến khả dụng:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ TB:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ MKT:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Đánh dấu hoạt động:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>TG trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm tối đa:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm tối thiểu:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm TB:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / thống kê</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;ng&apos; hh&apos;g&apos;mm&apos;ph&apos;ss&apos;gi&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Không có chương trình nào trên máy tính này mở được tệp này:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Không có trình duyệt web nào trên máy tính này mở được địa chỉ này:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Ghi phần firmware %1 trên %2 vào bộ ghi thất bại: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Không ghi được tệp firmware tạm: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Sao chép firmware vào bộ ghi thất bại: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Không thể ghi phần sụn vào bộ ghi: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>mọi tài khoản (quyền của nó cho phép người khác ghi)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>chủ sở hữu %1, không thuộc nhóm %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>các tài khoản của nhóm %1 của nó</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>tài khoản %1 (một mục ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>các tài khoản của nhóm %1 (một mục ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>tài khoản %1 (một mục ACL mặc định, cho mọi tệp được tạo trong đó)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>các tài khoản của nhóm %1 (một mục ACL mặc định, cho mọi tệp được tạo trong đó)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>các tài khoản của nhóm %1, nhóm mà các tệp chương trình tạo ở đó sẽ mang (thư mục không có set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>bất kỳ ai có thể đã đặt %1 ở đó, trên đường dẫn đến nó</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>bất kỳ ai mà ACL của nó cho phép ghi (không thể đọc ACL: bạn không được mở nó)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Nó nằm trên một thư mục chia sẻ mạng (CIFS), nơi chủ sở hữu và quyền do cách gắn kết quyết định: hãy gắn kết với các tùy chọn gid=%1,file_mode=0660,dir_mode=0770 và uid= một tài khoản của nhóm đó, hoặc đặt một đường dẫn từ xa khác.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Nó nằm trên một bản xuất NFS, nơi chủ sở hữu do máy chủ quyết định: khi bản xuất gộp mọi chủ sở hữu thành một (all_squash), mọi tệp đều thuộc về tài khoản đó; hãy xuất mà không dùng all_squash (root_squash giữ tệp riêng của từng tài khoản).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>ID nhóm %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>Thư mục người dùng %1 có thể bị ghi bởi các tài khoản ngoài nhóm %2 của nó: %3. Chương trình không lưu gì của mình ở đó.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Hãy đặt một đường dẫn từ xa khác, chỉ đi qua các thư mục của root và của các tài khoản trong nhóm.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Hãy đóng nó với họ (%1), hoặc đặt một đường dẫn từ xa khác.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 thuộc về %2, và các tài khoản ngoài nhóm %3 của thư mục chứa nó có thể ghi vào nó: %4. Nó không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Hãy xem nó chứa gì; sau đó đóng nó với họ hoặc xóa nó (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 không phải là tệp thông thường (thư mục, thiết bị hoặc đường ống): tệp không được đọc.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 lớn hơn mức một tệp loại này có thể có: tệp không được đọc.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 không được đọc: đường dẫn đến nó đi qua %2, một liên kết của tài khoản khác trong thư mục không thuộc về bạn cũng không thuộc về tài khoản đó, và liên kết không được theo.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 không được đọc: đường dẫn đến nó đi qua %2, một liên kết của tài khoản khác trong thư mục mà người khác có thể ghi, và liên kết không được theo.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 không được đọc: đường dẫn đến nó đi qua %2, một liên kết của tài khoản khác đến được qua %3, thứ mà người khác ngoài bạn hoặc root có thể đã đặt ở đó; liên kết không được theo.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 không được đọc: đường đến nó đi qua %2, một liên kết có tên thứ hai trong thư mục mà người khác có thể ghi, mà bất kỳ ai có thể ghi ở đó đều có thể đã đặt cho nó; liên kết không được theo.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 đã trở thành một liên kết trong khi được mở (một chương trình hoặc tài khoản khác đã đặt nó ở đó): tệp không được đọc. Hãy mở lại.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>Không thể ghi %1, vì vậy không có gì trên bộ ghi bị thay đổi</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Đã thay đổi trên bộ ghi: %2. Bộ ghi cần được cấu hình lại.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Không có gì được gộp: thư mục nhiệt độ và độ ẩm không có bản ghi nào ghép cặp được.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>Thay đổi chưa được lưu.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>Người dùng %1 đã được thay đổi ở nơi khác; danh sách được đọc lại.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>Thư mục người dùng %1 là một tệp, không phải thư mục: không thể lưu người dùng, mật khẩu và nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Không thể ghi vào thư mục người dùng %1: không thể lưu người dùng, mật khẩu và nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Đường dẫn chính này là một tệp, không phải thư mục: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Không thể ghi cũng như giữ lại để ghi sau các mục của nhật ký kiểm tra: %1 mục bị mất.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Giấy chứng nhận hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Độ lệch ẩm</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Số chuyến tối đa (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Độ lệch nhiệt</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Số lần đặt lại</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / cảnh báo</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tiếp</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Ẩm trong</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt ngoài</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bật nút dừng</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Giờ tự bắt đầu</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Giờ tự dừng</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Tự bắt đầu theo nhiệt độ</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED khi cần</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD luôn bật</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Bật khởi động lại thủ công</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Thời gian ghi</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Chu kỳ ghi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Tuyên bố độ chính xác</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>Bật TPX</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Thêm / sửa chữ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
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
        <translation>Không hỏi</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / quản trị</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, gồm ít nhất 1 chữ số và 1 chữ hoa.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mã nhân viên:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Hoạt động?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Thêm thông điệp vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (phút)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Sản xuất theo lô</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Đường dẫn sản xuất</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày giờ &lt;60 giây</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lấy</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kiểm tra số lần đặt lại</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản firmware</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Lưu VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Số bản ghi tối thiểu</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Tăng số mô tả</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Vị trí hiệu chuẩn</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Hàng:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Tầng:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Cột:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Hiệu chỉnh đang bật</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lấy, đặt &amp; cấu hình</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Mã:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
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
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Đồng bộ đường chuẩn và đường bộ ghi</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Bắt đầu quá trình hiệu chuẩn</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Lần 1</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Tệp chuẩn ẩm:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Đường dẫn PDF:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Tệp chuẩn nhiệt:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Đường dẫn xTD:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Độ ổn định +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Độ chính xác +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Ẩm Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Buồng</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Bảng tra buồng</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Vị trí chuẩn</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Kết nối lại bộ ghi để làm mới dữ liệu.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Đặt bộ ghi vào chế độ quản trị.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Đặt bộ ghi vào chế độ người dùng.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Chuẩn</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Đường dẫn ẩm:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Đường dẫn nhiệt:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Đường dẫn cuối:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Tuyên bố từ VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Tuyên bố cho lô</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Tuyên bố theo lô</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Sê-ri:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Đọc CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Tạo tuyên bố</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Báo cáo nhiệt</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Làm mới VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Đồng bộ RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Bộ ghi dữ liệu / tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sê-ri</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Chế độ khôi phục</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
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
        <translation>CẢNH BÁO</translation>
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
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Tạo tệp v7Lcd mới</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Tạo tệp q8 mới</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Tải mẫu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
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
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Lập trình bộ ghi</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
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
        <translation>Tạo tệp v7 mới</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Bật tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Tắt tất cả hiệu chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Đặt tất cả là hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Bỏ tất cả hiệu chuẩn lần đầu</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Thẻ Sản xuất</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Xuất lô ra Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Xuất lô ra văn bản</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Xuất lô ra PDF</translation>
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
        <translation>Sao lưu người dùng / quản trị</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Khôi phục người dùng / quản trị</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Đặt tất cả là trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Bỏ tất cả trước hiệu chỉnh</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Đặt tất cả là sau hiệu chỉnh</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Bỏ tất cả sau hiệu chỉnh</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>Mật khẩu ở chế độ quản trị không bị giới hạn.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>Hạn hiệu chuẩn từ máy chủ không phải là ngày: bộ ghi chưa được cấu hình.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Lấy ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Không thể yêu cầu tệp hiệu chuẩn cho số sê-ri này: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Bộ ghi dữ liệu</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Tệp hiệu chuẩn từ máy chủ không chứa cảm biến nào.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Tệp hiệu chuẩn từ máy chủ không dành cho %1: bị từ chối.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Không giữ được tệp hiệu chuẩn từ máy chủ: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Tệp hiệu chuẩn từ máy chủ bị từ chối: một hệ số không phải là số (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Không đọc được tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Không lưu được tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào bộ ghi ở lần cấu hình tới.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Chưa đặt hệ số hiệu chuẩn từ máy chủ: phiên ghi hiện tại không phải của bộ ghi dạng hộp.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Chưa đặt hệ số hiệu chuẩn từ máy chủ: chúng không dành cho cảm biến của %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Bạn không được phép cấu hình bộ ghi.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Không có gì được gộp: hãy đặt %1 trước.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Chưa đặt hiệu chuẩn: một hệ số không phải là số mà bộ ghi có thể lưu (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Đặt hiệu chuẩn vào bộ ghi: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi bộ ghi: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Lưu ý: bạn đã chọn tùy chọn bắt đầu có thể xảy ra sau giờ tự dừng, là lúc kết thúc phiên ghi.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>Không ghi được lệnh vào bộ ghi: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Lệnh dừng đã được gửi đến bộ ghi %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Lệnh khởi động đã được gửi đến bộ ghi %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>Bộ ghi %1 chưa được cấu hình: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Các mức cảnh báo của %1 không đúng thứ tự: %2 (%3) phải cao hơn %4 (%5). Không có gì được ghi vào bộ ghi.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>Bản ghi của %1 đã được lưu trước khi cấu hình bộ ghi: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>Không thể lưu bản ghi của %1 vào %2. Bộ ghi chưa được cấu hình để bản ghi của nó không bị mất.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Giờ tự bắt đầu đã qua.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Giờ tự dừng đã qua.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Cấu hình bộ ghi: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>phiên ghi không có trình điều khiển</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>không ghi được mẫu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>không tìm thấy các trường của mẫu PDF bộ ghi</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>không ghi được lệnh đồng hồ</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>không sao chép được PDF của bộ ghi lên ổ</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>không ghi được phần đầu tệp dữ liệu</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>không ghi được lệnh tắt</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>không ghi được một lệnh vào bộ ghi</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Mẫu đã chọn không khớp với thiết bị hiện tại: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Chưa ghi: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Sao chép đồ thị vào bộ nhớ tạm.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Vui lòng lưu phiên ghi %1 vào máy tính trước: ghi chú của nó được giữ trong tệp phiên ghi.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Không ghi được ghi chú vào %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Chương trình này đã lưu lại %1 kể từ khi bản ghi này được mở từ tệp đó. Hãy mở lại tệp để thay đổi.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Không ghi được các chú thích vào %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Các chú thích của %1 được giữ cùng bản ghi cho đến khi bản ghi được lưu.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Các chú thích của %1 không nằm trong tệp nào: bản ghi đã được lưu cùng chúng vào %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Các chú thích của %1 không nằm trong tệp nào và không thể lưu: chúng bị loại bỏ.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Các chú thích đã thêm vào %1 không nằm trong tệp nào: đóng bản ghi sẽ làm mất chúng. Vẫn đóng?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Ghi chú đã nhập cho %1 đã được ghi vào %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Không thể ghi ghi chú đã nhập cho %1 vào %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Ghi chú đã nhập cho %1 đã bị bỏ.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>Phiên ghi không nằm trong tệp nào trên máy tính.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Các chú thích đã thêm vào %1 không nằm trong tệp nào: đóng tất cả bản ghi sẽ làm mất chúng. Vẫn đóng?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Ẩm</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Gộp: không gộp được %1 trên %2 phiên ghi.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Đường dẫn bộ ghi nhiệt độ</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Đường dẫn bộ ghi độ ẩm</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Đường dẫn gộp cuối</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Tệp này không phải là bản sao bộ nhớ hợp lệ của bộ ghi: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Không đọc được bản sao bộ nhớ đã chuyển đổi của %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Không ghi được %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Không mở được tệp này như một phiên ghi: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Không đọc được mẫu này: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Chỉ quản trị viên mới đặt được mật khẩu mẫu.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Thư mục chính</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Không đọc được tệp phiên ghi: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Thời điểm bắt đầu: định dạng là %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Không tạo được tên tệp cho %1: nó sẽ nằm ngoài thư mục chính.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Không lưu được tệp loại này: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 chưa có tệp: bỏ qua.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Chỉ người dùng được phép cấu hình bộ ghi mới chọn được mẫu.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Không đọc được tệp mẫu: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Sẵn sàng: hãy kết nối %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Sẵn sàng: hãy kết nối bộ ghi...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Thư mục chính này không tồn tại: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Chưa nhập mật khẩu: phiên ghi %1 đã được đóng.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>Bộ ghi đã bị rút ra trong khi hộp thoại đang mở: không có gì được thay đổi.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Trong lúc đó một bản ghi khác đã trở thành bản ghi hiện tại: không có gì được thay đổi.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Sẵn sàng, vui lòng ngắt kết nối bộ ghi: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Đã dừng, sẵn sàng khởi động lại</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>đang trễ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (tệp)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Không có tệp người dùng %1.
Tạo tệp với quản trị viên có sẵn?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Không ghi được tệp người dùng %1. Chương trình kết thúc.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (số %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>Không ghi được nhật ký kiểm tra vào %1. Các mục được giữ lại và sẽ ghi ngay khi có thể.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Đường dẫn đích sao lưu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Đã sao lưu xong.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Thành công</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Đường dẫn khôi phục</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Đã khôi phục xong.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Thành công
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Khôi phục thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã có: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Xóa vĩnh viễn %1 người dùng đã vô hiệu hóa?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Đổi thời gian chờ: %1 phút</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn bộ ghi</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Đường dẫn PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn chuẩn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; không phải là số: giữ nguyên giá trị.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; không phải là số điểm (1 trở lên): giữ nguyên giá trị.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Không thể lưu cài đặt vào %1; cài đặt đã lưu không thay đổi.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Chưa ghi được giấy chứng nhận hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Chưa ghi được tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; không phải là một số duy nhất: không có gì được lưu. Hãy nhập dấu thập phân là &quot;.&quot;, không dùng dấu phân cách hàng nghìn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; không phải là một số duy nhất: không có gì được lưu. Hãy nhập dấu thập phân là &quot;.&quot; hoặc &quot;%2&quot;, không dùng dấu phân cách hàng nghìn.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Chỉ quản trị viên mới mở được phần tùy chọn.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>Sản xuất đã bị tắt khi đăng xuất.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Chỉ quản trị viên mới có thể sao lưu hoặc khôi phục thư mục người dùng.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Chỉ người dùng có quyền cấu hình mới chạy được sản xuất.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Chỉ người dùng có quyền cấu hình mới nâng cấp được firmware.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Tên người dùng không xác định hoặc sai mật khẩu.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Đã khôi phục: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>không có gì</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>Nhật ký kiểm tra chứa nhiều hơn bản sao lưu nên được giữ nguyên: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>Đường cong và nền của biểu đồ đều màu đen: màu của biểu đồ đã được đặt lại về mặc định. Các cài đặt khác không thay đổi.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Tệp hiệu chuẩn từ máy chủ không được nhận: không có bản ghi nào đang được chọn.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Chưa đặt hiệu chuẩn: bản ghi hiện tại không thuộc thiết bị ghi nào.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Mẫu của giấy chứng nhận đặt các văn bản chồng lên nhau: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>Việc ghi vào bộ ghi vẫn đang chạy: phiên ghi sẽ được đóng khi việc ghi kết thúc.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>Việc ghi vào bộ ghi vẫn đang chạy: tất cả phiên ghi sẽ được đóng khi việc ghi kết thúc.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>Việc ghi vào bộ ghi vẫn đang chạy: hãy mở hoặc tạo lại phiên ghi khi việc ghi kết thúc.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>Không ghi được nhật ký kiểm tra vào %1 và cũng không giữ được các mục trên đĩa: các mục sẽ bị mất nếu chương trình kết thúc trước khi ghi được.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: bộ ghi không thể lưu các ký tự %3.
Không có gì được ghi vào bộ ghi.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Các mục nhật ký kiểm tra đang chờ ghi: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Các mục nhật ký kiểm tra đang chờ ghi: %1 (không thể lưu thêm trên đĩa)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Báo cáo hiệu chuẩn: hãy chọn bản ghi của thiết bị ghi cần chứng chỉ.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Báo cáo hiệu chuẩn sẽ đóng mọi bản ghi đang mở và mở các bản ghi trong thư mục %1.
Tiếp tục?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Số điểm chưa được đặt: hãy nhập từ 1 trở lên, hoặc nhấn &quot;%1&quot; để dùng giá trị mặc định của báo cáo.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Tên của bạn &quot;%1&quot;: thiết bị ghi không thể lưu các chữ %2. Thiết bị sẽ giữ &quot;%3&quot; làm tên người cấu hình.
Cấu hình thiết bị ghi với tên này?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>Thiết bị ghi %1 chưa được cấu hình: không có gì được ghi vào thiết bị.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>Thiết bị ghi chỉ giữ mật khẩu tối đa 16 byte: mật khẩu này chiếm %1 byte, vì mỗi chữ ngoài A đến Z chiếm từ hai byte trở lên. Mật khẩu không được thay đổi.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Thiết bị ghi đang cắm: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Tệp bản ghi: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Bị từ chối: quyền của tài khoản của bạn không cho phép thao tác này.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Mã số nhân viên %1 đã thuộc về %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Đã hủy khôi phục</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: trước tiên hãy mở hoặc chọn bản ghi của lần hiệu chuẩn.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Báo cáo hiệu chuẩn đang tắt: đánh dấu &quot;%1&quot; để tìm các điểm đặt và tính toán.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Hiện không thể mở tệp.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Tên %1 đọc giống tên của người dùng %2: thay đổi không được lưu.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Tên %1 chứa một ký tự không hiển thị (%2): thay đổi không được lưu.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Không thể lưu người dùng, mật khẩu và nhật ký kiểm tra ở đó.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 chứa một bản ghi khác. Thay thế nó sẽ thay các mẫu, nhận xét và %2 chú thích của nó bằng của %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Nhận xét của nó: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Thay thế?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 chỉ đọc: không được thay đổi.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Chưa lưu: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Tệp người dùng chứa các tài khoản vi phạm quy tắc của phiên bản này (do một phiên bản cũ lưu). Chúng vẫn hoạt động như trước. Hãy sửa chúng trên thẻ Người dùng / quản trị: đặt tên khác hoặc xóa tài khoản; thay đổi nào giữ hoặc đặt một tên vi phạm quy tắc sẽ không được lưu.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Hiện chú thích</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Chụp đồ thị</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF nhiệt độ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Đặt phạm vi đồ thị theo PDF độ ẩm</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Đặt điểm bắt đầu báo cáo</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Đặt điểm kết thúc báo cáo</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Nhiệt trong</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Ẩm trong</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Sáng trong</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Nhiệt môi trường</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Nhiệt ngoài</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Chương trình kết thúc. Đường dẫn từ xa là thiết lập filePathUA trong %1 (đặt modeRemoteFilePathUA=0 ở đó sẽ dùng thư mục người dùng riêng của tài khoản này thay thế).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Ghi chú đã nhập cho %1 không thể lưu trong tệp nào: đóng sẽ bỏ nó. Vẫn đóng?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Các chú thích của %1 chưa nằm trong tệp nào cho đến khi bản ghi được lưu: trong lúc đó, một bản sao khôi phục giữ chúng.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Các chú thích của %1 không nằm trong tệp nào, và quyền của tài khoản của bạn không cho phép lưu chúng.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Các chú thích của %1 không nằm trong tệp nào và không thể lưu: một bản sao khôi phục giữ chúng, và lần khởi động sau sẽ đưa chúng vào một tệp.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Nội dung đã thêm vào %1 không nằm trong tệp nào, và không thể ghi bản sao khôi phục của nó.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Khi chương trình kết thúc lúc %1, nó không thể cho ai thấy những gì nó đã làm: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Đã tìm thấy bản sao khôi phục của nội dung đã thêm vào %1 trong phiên của %2: quyền của tài khoản đó không cho phép lưu nó, nên nó đã bị bỏ.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Một bản sao khôi phục giữ nội dung đã thêm vào %1 trong phiên của %2, và không thể đặt tên tệp cho nó: nó vẫn ở %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Một bản sao khôi phục giữ nội dung đã thêm vào %1 trong phiên của %2: không thể đưa vào %3, và nó vẫn ở %4 chờ lần khởi động sau.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Một bản sao khôi phục đã giữ ghi chú và các chú thích đã thêm vào %1 trong phiên của %2 (%3): giờ chúng nằm trong %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Một bản sao khôi phục đã giữ ghi chú đã nhập cho %1 trong phiên của %2 (%3): giờ nó nằm trong %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Một bản sao khôi phục đã giữ các chú thích đã thêm vào %1 trong phiên của %2 (%3): giờ chúng nằm trong %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Nội dung đã thêm vào %1 trước đó được giữ trong một bản sao khôi phục: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Nội dung đã thêm vào %1 trước đó được hiển thị lại: %2 chứa nó.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Nội dung đã thêm vào %1 trước đó nằm trong %2: hãy mở tệp đó để xem.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Biểu đồ của nhiều bản ghi không giữ chú thích: không có gì được thêm. Hãy hiển thị riêng một bản ghi để chú thích nó.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>Bản ghi của %1 không thể giữ chú thích (chỉ bản ghi LCD nhiều cảm biến mới giữ được): không có gì được thêm.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Bị từ chối: quyền của tài khoản của bạn không cho phép lưu, và chú thích chỉ được giữ trong tệp của bản ghi: không có gì được thêm.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>Bản ghi của %1 đã được tải xuống và thêm vào danh sách: nó sẽ được hiển thị khi bạn nhập xong.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: thay đổi không được lưu.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>thư mục sao lưu</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Tệp người dùng %1 không được dùng. Tệp được giữ nguyên và chương trình kết thúc.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Để khởi động lại, hãy tự tay đặt tệp người dùng của một bản sao lưu vào chỗ của nó: chuyển tệp này sang một bên (giữ lại cho người điều tra) và chép tệp &quot;ua.bin&quot; của một thư mục sao lưu của thư mục người dùng tới %1, ví dụ:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Nếu không có bản sao lưu, chỉ cần chuyển tệp sang một bên: lần khởi động sau tạo tệp người dùng chỉ có quản trị viên dựng sẵn (mật khẩu trống) và ghi điều đó vào nhật ký kiểm tra.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 là một liên kết, không phải tệp của thư mục: tệp không được đọc.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 nằm trong thư mục mà chương trình lưu người dùng, nhật ký kiểm tra hoặc cài đặt. Không có gì được ghi vào đó; hãy chọn nơi khác.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 là tệp mà chương trình đọc lại (tệp hiệu chuẩn hoặc nhật ký sản xuất). Không có gì được ghi vào đó; hãy chọn tên khác.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ tối đa:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ tối thiểu:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ TB:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Nhiệt max</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Nhiệt min</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Nhiệt TB</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Ẩm max</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Ẩm min</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Ẩm TB</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>Sáng max</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>Sáng min</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>Sáng TB</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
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
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến khả dụng:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ MKT:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Đánh dấu hoạt động:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời gian chuyến:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>TG trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bởi:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng bởi:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ sử dụng:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Đường dẫn chính này là một tệp, không phải thư mục: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Thư mục của nó là một tệp.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Thư mục của tệp không tồn tại.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Ổ đĩa đã hết dung lượng trống.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Tệp sẽ lớn hơn mức hệ thống cho phép.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Không có quyền ghi vào đó: thư mục hoặc ổ đĩa được bảo vệ chống ghi.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Đã có một thư mục mang tên này.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Hệ thống báo: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Thư mục chính này không tồn tại: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Không lưu được tệp: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Không thể tạo tệp tạm %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>không có thư mục tạm riêng</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Không thể ghi tệp tạm %1: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Văn bản không được đọc: bản sao trong bộ nhớ mà chương trình đọc qua /proc/self/fd không thể tạo hoặc truy cập được (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>phản hồi của máy chủ không hợp lệ (đã nén, điều không được yêu cầu)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>phản hồi của máy chủ lớn hơn %1 byte</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>không có phản hồi đầy đủ từ máy chủ trong vòng %1 giây</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>chưa đặt máy chủ của nhà cung cấp</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>máy chủ không trả lời (hết thời gian chờ)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>máy chủ trả lời HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>phản hồi của máy chủ không hợp lệ (một dòng tiêu đề hoặc dòng khối quá dài, hoặc cấu trúc khối bị hỏng)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>không thể bắt đầu yêu cầu</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 không phải là tệp thông thường của chương trình (một liên kết, một tệp đặc biệt, một tệp có tên thứ hai hoặc tệp của tài khoản khác): tệp không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 lớn hơn kích thước mà một tệp loại này có thể có: tệp không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>Thư mục %1 là liên kết đến một thư mục khác: %2 không được đọc cũng không được ghi ở đó.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>Thư mục %1 không phải là thư mục người dùng mà chương trình đã dùng khi khởi động (ổ chia sẻ hoặc ổ đĩa của nó có thể không có mặt, hoặc một thư mục khác đã được đặt vào chỗ của nó): %2 không được đọc hay ghi ở đó.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Thư mục người dùng %2 thiếu tệp người dùng %1: %3 không được đọc hay ghi ở đó.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 đang được ghi bởi một cửa sổ, chương trình hoặc tài khoản khác: lần này nó không được ghi. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 không phải là tệp khóa của chính chương trình (ở đó có một liên kết, một tệp đặc biệt, một thư mục hoặc tệp của tài khoản khác): không thể ghi %2 cho đến khi nó được xóa. Hãy xóa nó, hoặc nhờ chủ sở hữu của thư mục đó xóa.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 không phải khóa của chương trình và không cửa sổ nào giữ nó: không thể ghi %2 cho đến khi nó bị xóa. Hãy xóa nó hoặc nhờ chủ sở hữu thư mục đó.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Đường dẫn đến %1 đi qua %2, một liên kết của tài khoản khác trong thư mục không thuộc về bạn cũng không thuộc về tài khoản đó: liên kết không được theo, và tệp không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Đường dẫn đến %1 đi qua %2, một liên kết của tài khoản khác trong thư mục mà người khác có thể ghi: liên kết không được theo, và tệp không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Đường dẫn đến %1 đi qua %2, một liên kết của tài khoản khác đến được qua %3, thứ mà người khác ngoài bạn hoặc root có thể đã đặt ở đó: liên kết không được theo, và tệp không được đọc cũng không được ghi.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 không được đọc: bản sao văn bản của nó trong bộ nhớ mà chương trình đọc qua /proc/self/fd không thể tạo hoặc truy cập được (%2). Bản thân tệp vẫn như cũ.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 là khóa do %2 để lại: chương trình giữ nó không còn chạy, và bạn không được xóa nó khỏi thư mục đó. Không thể ghi %3 cho đến khi nó bị xóa: hãy nhờ chủ sở hữu hoặc quản trị viên xóa nó.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 có tên thứ hai (một liên kết cứng mà tài khoản hoặc chương trình khác đã tạo tới nó), qua đó nó có thể bị thay đổi mà không ai thấy: tệp không được đọc cũng không được ghi. Hãy sao chép nó sang một tệp mới và đặt bản sao vào chỗ của nó, điều đó chấm dứt tên thứ hai.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Đường đến %1 đi qua %2, một liên kết có tên thứ hai trong thư mục mà người khác có thể ghi, mà bất kỳ ai có thể ghi ở đó đều có thể đã đặt cho nó: liên kết không được theo, và tệp không được đọc cũng không được ghi.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>Không thể đặt %1 vào vị trí (%2): không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>thư mục đã bị di chuyển hoặc thay thế trong khi khôi phục</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>Không thể đặt %1 vào chỗ (%2), và không thể đưa lại tất cả các tệp đã bị thay thế: lần khởi động tiếp theo của chương trình sẽ đưa chúng lại.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>một liên kết, thư mục hoặc tệp đặc biệt mang tên của nó</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>thư mục đã bị di chuyển hoặc thay thế trong khi ghi các tệp</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Ổ đĩa của bộ ghi %1 chứa một tệp không mong đợi: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Ổ đĩa của bộ ghi %1 chứa một tệp lớn hơn bộ nhớ của bộ ghi: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 không phải là tệp thông thường: một liên kết, một ống dẫn hoặc một thiết bị mang tên này. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 là liên kết của một tài khoản khác trong thư mục mà người khác có thể ghi: liên kết không được theo. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 là liên kết của một tài khoản khác, đến được qua %2, thứ mà người khác ngoài bạn hoặc root có thể đã đặt ở đó: liên kết không được theo. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 không còn là tệp đã được mở: tệp đã bị thay thế hoặc di chuyển kể từ đó. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 đã được một chương trình khác tạo ra trong lúc lưu tệp này: tệp được giữ nguyên. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 là liên kết của một tài khoản khác trong thư mục không thuộc về bạn cũng không thuộc về tài khoản đó: liên kết không được theo. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 là liên kết có tên thứ hai trong thư mục mà người khác có thể ghi: bất kỳ ai có thể ghi ở đó đều có thể đã đặt tên này cho nó, nên nó không được theo. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 có tên thứ hai (một liên kết cứng tới nó ở nơi khác), qua đó nó có thể bị thay đổi mà không ai thấy: không có gì được ghi. Hãy sao chép nó sang một tệp mới ở chỗ của nó, điều đó chấm dứt tên thứ hai, hoặc ghi dưới tên khác.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 thuộc về một tài khoản khác (%2): không có gì được ghi. Hãy lưu dưới tên khác, hoặc nhờ %2 xóa nó.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 được giữ lại: tệp chứa những gì bản ghi này còn thiếu.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Ghi chú và chú thích của %1 được chuyển sang.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Ghi chú của %1 được chuyển sang.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Các chú thích của %1 được chuyển sang.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Không lưu lại: %1 đã chứa bản ghi này.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Không ghi gì vào %1: nội dung thay thế thiếu các mẫu mà tệp đang chứa.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 là thư mục của một tài khoản khác, hoặc một thư mục không thể đóng lại với người khác: chương trình không lưu gì của mình ở đó. Hãy chọn thư mục khác, hoặc nhờ chủ sở hữu giao nó cho bạn.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 là một liên kết, hoặc đường dẫn đến nó đi qua một liên kết mà chương trình không theo: chương trình không lưu gì của mình ở đó. Hãy chọn thư mục khác.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>Không thể biến %1 thành thư mục của riêng bạn (%2): chương trình không lưu gì của mình ở đó.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Các thay đổi hồ sơ bị gián đoạn do chương trình kết thúc trước khi ghi mục nhật ký: %1. Nhật ký kiểm tra giờ cho biết mỗi thay đổi kết thúc thế nào.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Các bản ghi bị hỏng của nhật ký hồ sơ đã được để riêng trong %1: nhật ký kiểm tra có ghi tên chúng.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 không được thay đổi: không thể lưu trước mục nhật ký kiểm tra của nó lên đĩa.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>tệp thuộc về tài khoản khác (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>tệp chỉ đọc</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Đã lưu: %1 (không thể thay thế %2: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ID người dùng %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 đã thay đổi trong khi đang được ghi (một cửa sổ, chương trình hoặc tài khoản khác đã thay thế hoặc di chuyển nó hoặc thư mục của nó): không có gì được ghi. Hãy thử lại.</translation>
    </message>
</context>
</TS>
