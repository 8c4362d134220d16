# pemo_embed_resource(<folder library> <symbol> <file under resources/> COMPRESS|RAW)
pemo_embed_resource(runtime_control fehlertexteKatalog formal_errors.json RAW)
