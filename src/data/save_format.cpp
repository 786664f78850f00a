/*
 * Passes records to an object-graph encoder, which is given an assembly name, and a decoder, which
 * needs only the bytes.
 */
#include "data/save_format.h"

#include "base/object_graph/record_decoder.h"
#include "base/object_graph/record_encoder.h"

Bytes EncodeSave(const UserData& record) {
    return ObjectGraph::RecordEncoder("VelvetKite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .Encode(record);
}

UserData DecodeSave(ByteView stream) {
    return ObjectGraph::RecordDecoder(stream).Decode<UserData>();
}
