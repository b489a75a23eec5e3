// The readers of the lodgement web service's replies: the error text of an error reply, the
// certificate address, and the address look-up's lists and details. Any bytes give a result
// without a crash; an error text shown is never longer than its cap.

#include "epc/lodgement/AddressReplies.h"
#include "epc/lodgement/ServiceReplies.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzBytes(data, size).toByteArray();
    FUZZ_CHECK(ParseResponseMessage(bytes).size() <= kMaxShownErrorText);
    const LodgedEpcUrlReply certificate = ReadLodgedEpcUrlReply(bytes);
    FUZZ_CHECK(certificate.Error.size() <= kMaxShownErrorText);
    FUZZ_CHECK(certificate.Error.isEmpty() || certificate.Url.isEmpty());

    const QString stored = EscapeAmpersands(ReplyText(bytes));
    for (const bool scotland : {false, true}) {
        const AddressListResult list = ReadAddressList(stored, scotland);
        FUZZ_CHECK(list.Error.isEmpty() || list.Items.isEmpty());
        for (const QString& item : list.Items) {
            (void)AddressItemDisplayText(item);
            if (scotland)
                (void)ScottishItemAddress(item);
            else
                (void)FindAddressTempId(stored, item);
        }
    }
    const AddressDetailResult detail = ReadAddressDetail(bytes);
    FUZZ_CHECK(detail.Error.size() <= kMaxShownErrorText);
    return 0;
}
