// The text of a whole 8-bit file: Windows-1252, or UTF-8 or UTF-16 after a
// byte-order mark. Besides not crashing, the codec must keep what the file
// conventions promise: every byte of a Windows-1252 file is one character and
// reads back unchanged, a UTF-8 file holds at most one character a byte (a
// byte that is not UTF-8 is one Windows-1252 character), and whatever was read
// is written so that it reads back whole.

#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    TextFileDecoding decoding;
    const QString text = DecodeTextFileContents(bytes, &decoding);

    if (decoding.encoding == TextFileEncoding::Utf8)
        FUZZ_CHECK(text.size() <= bytes.size() - 3);
    if (decoding.encoding == TextFileEncoding::Windows1252) {
        FUZZ_CHECK(text.size() == bytes.size());
        FUZZ_CHECK(IsWindows1252Text(text));
        FUZZ_CHECK(EncodeWindows1252(text) == bytes);
    }
    FUZZ_CHECK(DecodeTextFileContents(EncodeTextFileContents(text)) == text);
    return 0;
}
