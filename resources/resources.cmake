# pemo_embed_resource(<folder library> <symbol> <file under resources/> COMPRESS|RAW)
pemo_embed_resource(runtime_control fehlertexteKatalog formal_errors.json RAW)
pemo_embed_resource(runtime_verifiers topLevelDomains tlds-alpha-by-domain.txt RAW)
