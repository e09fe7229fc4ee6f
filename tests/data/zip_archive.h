/*
 * Builds zip archives in memory from named parts and reads single parts back out, so tests can
 * write workbooks by hand or check what a writer produced. workbook_around puts together the
 * package parts of a one-sheet workbook and hands them to zip_archive. archive_part does the
 * reverse on any byte string. Both work only on libzip buffer sources in memory. zip_archive
 * throws std::runtime_error when libzip fails, while archive_part answers "" for bytes it cannot
 * open.
 */
#pragma once
// Workbooks put together part by part, for what no writing library would
// produce: damaged parts, hostile sizes, other writers' habits. Shared by
// the workbook tests and the workbook fuzz target.
#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

using Parts = std::vector<std::pair<std::string, std::string>>;

// The parts as a zip archive's bytes (deflated, as Excel writes them).
inline std::string zip_archive(const Parts& parts) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer source; nothing is written to it until zip_close.
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close frees the source it was opened on, so this extra reference keeps the source alive
    // for reading the finished bytes back; zip_source_free below drops the reference.
    zip_source_keep(archive);
    zip_t* zip = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    if (!zip) throw std::runtime_error("zip_open_from_source");
    for (const auto& [name, content] : parts) {
        // With freep 0 the source only points at content's memory, and libzip reads it during
        // zip_close, so parts must stay alive until then; here the caller's vector does.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        // A name already added fails in zip_file_add, so duplicate part names throw instead of
        // replacing the earlier part.
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add " + name);
    }
    // Compression and writing of every entry happen here, so errors from unreadable sources also
    // surface here.
    if (zip_close(zip) != 0) throw std::runtime_error("zip_close");
    std::string bytes;
    // If the written source cannot be reopened, the result is "" rather than an exception.
    if (zip_source_open(archive) == 0) {
        char buffer[1 << 16];
        // zip_source_read returns 0 at the end and -1 on error, and either one stops the loop.
        for (zip_int64_t read; (read = zip_source_read(archive, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(read));
        zip_source_close(archive);
    }
    zip_source_free(archive);
    zip_error_fini(&error);
    return bytes;
}

// One part of an archive's bytes, unpacked ("" when it has none).
inline std::string archive_part(const std::string& bytes, const std::string& name) {
    zip_error_t error;
    zip_error_init(&error);
    // The bytes are wrapped without being copied, so they must outlive every use of zip below.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::string content;
    // Bytes that are not a zip archive give "" instead of throwing; on this path the source was
    // not taken over, so it is freed here.
    if (!zip) {
        zip_source_free(source);
        return content;
    }
    // A missing part leaves content empty, so callers cannot tell a missing part from an empty
    // one.
    if (zip_file_t* file = zip_fopen(zip, name.c_str(), 0)) {
        char buffer[1 << 16];
        // A read error (-1) ends the loop and keeps what was read up to that point.
        for (zip_int64_t read; (read = zip_fread(file, buffer, sizeof buffer)) > 0;)
            content.append(buffer, static_cast<std::size_t>(read));
        zip_fclose(file);
    }
    // Closes without writing anything back, and releases the source along with the archive.
    zip_discard(zip);
    zip_error_fini(&error);
    return content;
}

// Lists the sheet, shared strings and styles as rId1 to rId3, whether or not workbook_around adds
// those parts, so a workbook without them still points at them.
inline const char kWorkbookRelationships[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// A workbook of one sheet named `sheet_name` around the sheet's <sheetData>
// content, with the shared strings given (<si> items) and the styles part
// given (whole), both optional.
inline std::string workbook_around(const std::string& sheet_data, const std::string& shared_items = "",
                                   const std::string& styles = "", const std::string& sheet_name = "Sheet1") {
    // The main spreadsheetml namespace is the default, and the r prefix is needed for the sheet's
    // r:id in workbook.xml.
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                           R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    // The content types part is an empty Types element, with no Default or Override entries.
    Parts parts = {
        {"[Content_Types].xml", R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
         R"(</Relationships>)"},
        {"xl/workbook.xml", "<workbook" + ns + "><sheets><sheet name=\"" + sheet_name +
                                "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", kWorkbookRelationships},
        {"xl/worksheets/sheet1.xml", "<worksheet" + ns + "><sheetData>" + sheet_data + "</sheetData></worksheet>"},
    };
    // An empty string leaves the part out, so an empty shared-strings table cannot be built this
    // way.
    if (!shared_items.empty()) parts.push_back({"xl/sharedStrings.xml", "<sst" + ns + ">" + shared_items + "</sst>"});
    // Styles are stored exactly as given, with no wrapper or namespace added.
    if (!styles.empty()) parts.push_back({"xl/styles.xml", styles});
    return zip_archive(parts);
}

}  // namespace velmora::test
